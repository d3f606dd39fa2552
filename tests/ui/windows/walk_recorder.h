#pragma once
// A test of the world view's input with its outputs recorded: steps and path
// walks, picks, spoken and processed chat lines; a stepped clock for the
// walk repeats; a fixed-width measure of the chat text (10 units per code
// point); the screen cells laid out as at start-up and the world view window
// placed at (100, 50); the requests recorded, with a session in play.
#include <string>
#include <vector>

#include "actions/movement.h"
#include "data/screen_geometry.h"
#include "shell/base/key_state.h"
#include "state/chat_line_active.h"
#include "state/game_options.h"
#include "state/pending_prompt.h"
#include "support/built_events.h"
#include "support/feedback_recorder.h"
#include "support/request_recorder.h"
#include "support/seam_guard.h"
#include "support/world_state_fixture.h"
#include "ui/windows/world_view_input.h"
#include "ui/windows/world_view_picking.h"
#include "ui/windows/world_view_walking.h"
#include "ui/windows/world_view_window.h"
#include "world/chat_input_line.h"

inline std::vector<std::string> g_sent;
inline uint64_t g_nowMs = 1000;

class WorldViewTest : public WorldStateTest {
protected:
    static constexpr float kWindowX = 100;
    static constexpr float kWindowY = 50;

    void SetUp() override {
        WorldStateTest::SetUp();
        InitScreenCellGeometry();
        g_sent.clear();
        g_nowMs = 1000;
        options_ = GetGameOptions();
        GetGameOptions().onScreenFeedback = 1;
        ClearKeyStates();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        ResetWorldViewWindow();
        SetWorldViewWindowPosition(kWindowX, kWindowY);
        SetChatLineActive(false);
        GetMovementSeams() = MovementSeams{
            [] { return g_nowMs; },
            [](uint8_t code, bool) {
                g_sent.push_back("action " + std::to_string(code));
                return true;
            },
            [](int32_t row, int32_t col) {
                g_sent.push_back("walkTo " + std::to_string(row) + "," + std::to_string(col));
                return true;
            }};
        GetWalkingSeams().nowMs = [] { return g_nowMs; };
        GetPickingSeams().completeTargetMode = [](int32_t cell, bool forced) {
            g_sent.push_back("pick " + std::to_string(cell) + (forced ? " forced" : ""));
        };
        GetChatInputSeams().characterX = [](const sf::String&, int32_t index) { return 10.f * static_cast<float>(index); };
        GetWorldViewSeams() = WorldViewSeams{
            [](const std::string& line) { g_sent.push_back("process " + line); },
            [](const std::string& text) {
                g_sent.push_back("chat " + text);
                return true;
            }};
    }
    void TearDown() override {
        nw_GetConnectionState().reconnecting = false;
        GetGameOptions() = options_;
        ClearKeyStates();
        ResetWorldViewWindow();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        SetChatLineActive(false);
        WorldStateTest::TearDown();
    }

    static void Hold(int32_t key) { TrackKeyEvent(KeyPressEvent(key)); }
    static void Type(const std::string& ascii) {
        for (char c : ascii) WorldViewTextEntered(static_cast<unsigned char>(c));
    }
    static std::string ChatText() { return GetChatInputLine().text.toAnsiString(); }

    // The player's cell centre in game-area units, and a point of the game
    // area in view units.
    static ViewPoint PlayerCentre() {
        const PictureRect c = ScreenCellRect(kPlayerScreenCell);
        return ViewPoint{static_cast<float>(c.left + c.width / 2 - 24), static_cast<float>(c.top + c.height / 2 - 24)};
    }
    static ViewPoint OnScreen(ViewPoint inArea) { return ViewPoint{kWindowX + 1 + inArea.x, kWindowY + 14 + inArea.y}; }

    FeedbackRecorder feedback_;
    // A session in play by default; a test takes it down to lose the
    // connection.
    RequestRecorder requests_;

private:
    GameOptions options_;
    SeamGuard<MovementSeams> movement_{GetMovementSeams()};
    SeamGuard<WalkingSeams> walking_{GetWalkingSeams()};
    SeamGuard<PickingSeams> picking_{GetPickingSeams()};
    SeamGuard<ChatInputSeams> chatInput_{GetChatInputSeams()};
    SeamGuard<WorldViewSeams> worldView_{GetWorldViewSeams()};
};
