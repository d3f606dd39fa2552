/*
 * Test code calls the prompt functions, which reach the outside through seams that SetUp points at
 * recorders. Each recorder appends one call text to g_requests and returns g_requestsGoOut, so a
 * test can check both what was asked for and how a refusal is handled. SetUp resets the shared
 * lists, flags, keys, pending prompt and target mode, so derived fixtures must run it before
 * staging their own state.
 */
#pragma once
// A game-state test whose prompt requests, speech and feedback are recorded
// instead of sent: every request is written down as a call text such as
// "giveItem(-1,3,5)", and answers true unless the test says the connection
// refuses.
#include <string>
#include <vector>

#include "actions/chat_line.h"
#include "actions/prompts.h"
#include "data/item_enums.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/pending_prompt.h"
#include "support/built_events.h"
#include "support/feedback_recorder.h"
#include "support/world_state_fixture.h"
#include "support/seam_guard.h"

inline std::vector<std::string> g_requests;
// A refused request is still recorded, because the text is stored before this value is returned.
inline bool g_requestsGoOut = true;
// Answers the throttle seam alone; setting it false leaves the results of the send recorders
// unchanged.
inline bool g_actionAllowed = true;

class PromptTest : public WorldStateTest {
protected:
    // Items that stack (never defined, so category 0) and one that does not.
    static constexpr uint16_t kStone = 3001;
    static constexpr uint16_t kArrow = 3002;
    static constexpr uint16_t kSword = 3100;

    void SetUp() override {
        WorldStateTest::SetUp();
        StageItemType(kSword).category = kCategoryWeapon;
        g_requests.clear();
        g_requestsGoOut = true;
        g_actionAllowed = true;
        // Kept so that TearDown can put the option back, since the game options outlive a single
        // test.
        onScreenFeedback_ = GetGameOptions().onScreenFeedback;
        GetGameOptions().onScreenFeedback = 1;
        ClearKeyStates();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        PromptSeams& p = GetPromptSeams();
        p.throttleAction = [] { return g_actionAllowed; };
        p.sendGiveItem = [](int32_t t, int32_t r, int32_t c) { return Record("giveItem", {t, r, c}); };
        p.sendGiveGold = [](int32_t t, int32_t a) { return Record("giveGold", {t, a}); };
        p.sendTakeItem = [](int32_t r, int32_t a) { return Record("takeItem", {r, a}); };
        p.sendWithdraw = [](int32_t r, int32_t a) { return Record("withdraw", {r, a}); };
        p.sendBuy = [](int32_t i, int32_t c) { return Record("buy", {i, c}); };
        p.sendLocate = [](std::string name) {
            g_requests.push_back("locate(" + name + ")");
            return g_requestsGoOut;
        };
        p.sendConfirmTransfer = [](int32_t a) { return Record("confirm", {a}); };
        p.sendAcceptTransfer = [](int32_t a) { return Record("accept", {a}); };
        GetChatLineSeams().sendChat = [](const std::string& text) {
            g_requests.push_back("chat(" + text + ")");
            return g_requestsGoOut;
        };
    }
    void TearDown() override {
        GetGameOptions().onScreenFeedback = onScreenFeedback_;
        ClearKeyStates();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        WorldStateTest::TearDown();
    }

    // Joins the numbers with commas and no spaces: "giveItem" with {-1, 3, 5} becomes
    // "giveItem(-1,3,5)", so expected texts must match that spacing exactly.
    static bool Record(const char* name, std::initializer_list<int32_t> args) {
        std::string call = std::string(name) + "(";
        bool first = true;
        for (int32_t a : args) {
            call += (first ? "" : ",") + std::to_string(a);
            first = false;
        }
        g_requests.push_back(call + ")");
        return g_requestsGoOut;
    }

    static void Hold(int32_t key) { TrackKeyEvent(KeyPressEvent(key)); }

    // What ShowFeedback put on screen and into the text log, in order.
    FeedbackRecorder feedback_;

private:
    uint8_t onScreenFeedback_ = 1;
    // Members are constructed before SetUp runs, so both guards receive the seams before the
    // recorders are installed.
    SeamGuard<PromptSeams> promptSeams_{GetPromptSeams()};
    SeamGuard<ChatLineSeams> chatSeams_{GetChatLineSeams()};
};
