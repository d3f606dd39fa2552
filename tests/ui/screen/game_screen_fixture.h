#pragma once
// The game screen laid out on an 800 x 600 main window at UI scale 1, with
// the settings and the key table at their start, for the tests of the
// routing, the frame and the menu bar. The main window is never opened (the
// game screen only sets its view), but the window library's object still
// needs a display for its shared graphics context.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "actions/game_screen_calls.h"
#include "platform/window_event.h"
#include "shell/base/key_state.h"
#include "state/chat_line_active.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/settings_in_force.h"
#include "state/ui_scale.h"
#include "support/built_events.h"
#include "support/seam_guard.h"
#include "support/world_state_fixture.h"
#include "support/x_display_hold.h"
#include "ui/screen/game_screen.h"
#include "ui/screen/quit_dialog.h"
#include "ui/windows/world_view_window.h"
#include "world/chat_input_line.h"

// The requests and actions the hotkeys and the menu bar started.
struct StartedCalls {
    std::vector<uint8_t> actions;  // forced action codes
    std::vector<bool> pickUps;     // getAll of each PickUpItems
    int logouts = 0;
    int saves = 0;
    std::vector<std::string> folders;
};

inline StartedCalls& Started() {
    static StartedCalls calls;
    return calls;
}

class GameScreenTest : public WorldStateTest {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        WorldStateTest::SetUp();
        window_ = std::make_unique<sf::RenderWindow>();
        ResetSettingsState();
        ClearKeyStates();
        ResetQuitDialog();
        SetUiScale(1.0f);
        SetTargetMode(kNoTargetMode);
        GetPendingPrompt() = PendingPrompt{};
        SetChatLineActive(false);
        Started() = StartedCalls{};
        GameScreenCalls& calls = GetGameScreenCalls();
        calls.sendAction = [](uint8_t code, bool forced) {
            EXPECT_TRUE(forced);
            Started().actions.push_back(code);
            return true;
        };
        calls.pickUpItems = [](bool getAll) { Started().pickUps.push_back(getAll); };
        calls.logout = [] { ++Started().logouts; };
        calls.saveSettings = [] { ++Started().saves; };
        calls.openFolder = [](const std::string& folder) { Started().folders.push_back(folder); };
        EnterGameScreenAt(*window_, 800, 600);
    }

    void TearDown() override {
        ResetQuitDialog();
        ClearKeyStates();
        ResetSettingsState();
        WorldStateTest::TearDown();
    }

    void Send(const WindowEvent& event) {
        TrackKeyEvent(event);  // as the frame loop does before the screen sees it
        GameScreenEvents(*window_, event);
    }
    void Press(int x, int y, int32_t button = kMouseLeft) { Send(MousePressEvent(x, y, button)); }
    void Move(int x, int y) { Send(MouseMoveEvent(x, y)); }
    void Release(int x, int y, int32_t button = kMouseLeft) { Send(MouseReleaseEvent(x, y, button)); }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Press(fromX, fromY);
        Move(toX, toY);
        Release(toX, toY);
    }

    SeamGuard<GameScreenCalls> callsGuard_{GetGameScreenCalls()};
    std::unique_ptr<sf::RenderWindow> window_;
};
