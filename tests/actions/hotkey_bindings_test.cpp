// Key bindings: the key names and bindable actions, "/bind" lines typed into
// the chat line with their confirmation and failure texts and the binding
// sent to the server, the server's own bindings (message 91), and what a key
// press fires.
#include "actions/hotkey_bindings.h"
#include "state/hotkey_binding_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/chat_line.h"
#include "data/hotkey_tables.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "net/connection_state.h"
#include "net/requests.h"
#include "platform/key_codes.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "support/built_events.h"
#include "support/feedback_recorder.h"
#include "support/world_state_fixture.h"
#include "support/request_recorder.h"
#include "support/seam_guard.h"

namespace {
// Filled by the function that SetUp installs in place of beginSkillAction. It is global because
// that lambda captures nothing and so cannot reach the fixture.
std::vector<std::string> g_itemUses;

// Digits and function keys each have consecutive codes. KeyNames below pins "0" to 26 and F1 to
// 85, so the 3 key is 29 and F5 is 89.
constexpr int32_t kKey3 = kKeyNum0 + 3;
constexpr int32_t kKey5 = kKeyNum0 + 5;
constexpr int32_t kF1 = kKeyF1;
constexpr int32_t kF2 = kKeyF1 + 1;
constexpr int32_t kF5 = kKeyF1 + 4;

// Bindings are made through Bind, ProcessChatLine or SetHotkeyBinding and fired through
// DispatchHotkey. What comes out is read in three places: requests_ for the server, g_itemUses for
// spells and special attacks, and feedback_ for texts.
class HotkeyBindings : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        // Saved for TearDown and then switched on, because the tests compare on-screen texts and
        // must not depend on the option's earlier value.
        onScreenFeedback_ = GetGameOptions().onScreenFeedback;
        GetGameOptions().onScreenFeedback = 1;
        g_itemUses.clear();
        // Spells and special attacks end here as a string such as "begin(312,reagents)" instead of
        // starting a real action, so they leave no trace in requests_.
        GetHotkeyBindingSeams().beginSkillAction = [](int32_t type, bool reagents) {
            g_itemUses.push_back("begin(" + std::to_string(type) + "," + (reagents ? "reagents" : "-") + ")");
        };
        ClearHotkeys();
        ClearKeyStates();
    }
    // Connection state, bindings, held keys, the prompt and the target mode are global and outlive
    // the fixture, so they are put back before the base class tears down.
    void TearDown() override {
        nw_GetConnectionState().reconnecting = false;
        ClearHotkeys();
        ClearKeyStates();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        GetGameOptions().onScreenFeedback = onScreenFeedback_;
        WorldStateTest::TearDown();
    }

    // Forgets what was recorded and reopens the action timers, but keeps bindings, held keys, pack
    // and player. Tests that need those gone clear them separately.
    void Fresh() {
        requests_.Clear();
        nw_ResetActionTimers();
        feedback_.Clear();
        g_itemUses.clear();
    }
    // The key stays down until ClearKeyStates, so a modifier held for one press would also count
    // for the next.
    static void Hold(int32_t key) { TrackKeyEvent(KeyPressEvent(key)); }
    // Each binding past the request throttle of the one before.
    static void Bind(const std::string& line) {
        // A binding sends a request, which starts the throttle; without the reset a second Bind
        // right after the first would return 2 instead of 1. A failed ASSERT leaves only this
        // function, and the calling test goes on.
        nw_ResetActionTimers();
        ASSERT_EQ(ParseBindCommand(line), 1) << line;
    }

    RequestRecorder requests_;
    FeedbackRecorder feedback_;
    // Built with the fixture, so it takes hold of the seams before SetUp replaces
    // beginSkillAction.
    SeamGuard<HotkeyBindingSeams> seams_{GetHotkeyBindingSeams()};

private:
    uint8_t onScreenFeedback_ = 1;
};
}  // namespace

TEST_F(HotkeyBindings, EveryBindableActionNamesAnItemOfItsKind) {
    const auto actions = HotkeyActionTable();
    ASSERT_EQ(actions.size(), 105u);
    struct Group {
        std::size_t first, count;
        uint16_t category;
    };
    // The groups cover rows 0 to 103 of the 105: 54 spells, then 20 special abilities, then 30
    // potion names. The last row is outside this category check.
    for (const Group& g : {Group{0, 54, kCategorySpell}, Group{54, 20, kCategorySpecialAbility},
                           Group{74, 30, kCategoryPotion}}) {
        for (std::size_t i = g.first; i < g.first + g.count; ++i) {
            EXPECT_EQ(GetItemType(actions[i].itemId).category, g.category) << actions[i].command;
        }
    }
    // Each potion answers to its name with and without a final "s".
    for (std::size_t i = 74; i < 104; i += 2) {
        EXPECT_EQ(std::string(actions[i].command) + "s", actions[i + 1].command);
        EXPECT_EQ(actions[i].itemId, actions[i + 1].itemId);
    }
    EXPECT_EQ(FindHotkeyAction("/swift strides")->itemId, 2300);
    EXPECT_EQ(FindHotkeyAction("/rangers swiftness")->itemId, FindHotkeyAction("/ranger's swiftness")->itemId);
    for (const HotkeyAction& action : actions) {
        // Compares addresses, not contents: two rows may share an item, as the potion pairs do,
        // but not a name. This needs the table itself to be viewed here, not a copy of it.
        EXPECT_EQ(FindHotkeyAction(action.command), &action) << "a name that an earlier row hides: " << action.command;
    }
}

TEST_F(HotkeyBindings, KeyNames) {
    struct Case {
        const char* name;
        bool ok;
        int32_t key;
        const char* display;
    };
    // The letter may be in either case, but the display name is upper case. F1 to F15 run from 85
    // to 99, and a digit name is a single digit, so "10" fails although 1 and 0 are both keys.
    const Case cases[] = {
        {"f1", true, 85, "F1"},   {"F9", true, 93, "F9"},   {"f10", true, 94, "F10"}, {"F15", true, 99, "F15"},
        {"0", true, 26, "0"},     {"9", true, 35, "9"},     {"f16", false, 0, ""},    {"f0", false, 0, ""},
        {"10", false, 0, ""},     {"", false, 0, ""},       {"a", false, 0, ""},      {"f", false, 0, ""},
    };
    for (const Case& c : cases) {
        int32_t key = 0;
        std::string display;
        EXPECT_EQ(ParseKeyName(c.name, key, display), c.ok) << c.name;
        // The key and display are checked only on success; nothing is required of them when the
        // name is refused.
        if (c.ok) {
            EXPECT_EQ(key, c.key) << c.name;
            EXPECT_EQ(display, c.display) << c.name;
        }
    }
}

TEST_F(HotkeyBindings, BindLinesTypedIntoTheChatLine) {
    const std::string failed = "Syntax: /bind <hotkey> <command>";
    // The sent strings list command, item id, key code, then the control, shift and alt flags.
    struct Case {
        std::string line;
        std::vector<std::string> shown;
        std::vector<std::string> sent;
    };
    // A command found in the action table is sent as an item id with an empty command: "ctrl 3
    // /lesser heal" gives item 312, key 26 + 3 = 29 and control 1. Anything else is kept as text
    // with item 0, its case unchanged and its outer blanks trimmed. One modifier at most may stand
    // before the key, so a second "ctrl" is read as a bad key name. A failure quotes the line
    // exactly, trailing blanks included.
    const std::vector<Case> cases = {
        {"/bind f1 /help", {"Bound \"/help\" to F1."}, {"bind(/help,0,85,0,0,0)"}},
        {"/bind ctrl 3 /lesser heal", {"Bound Lesser Heal to CTRL + 3."}, {"bind(,312,29,1,0,0)"}},
        {"/bind SHIFT F2   Well met, Traveller ", {"Bound \"Well met, Traveller\" to SHIFT + F2."},
         {"bind(Well met, Traveller,0,86,0,1,0)"}},
        {"/bind option 0 /LESSER HEAL POTIONS", {"Bound Lesser Heal Potion to OPTION + 0."},
         {"bind(,282,26,0,0,1)"}},
        {"/bind  f15\t/swift strides", {"Bound Swift Strides to F15."}, {"bind(,2300,99,0,0,0)"}},
        {"/bind ctrl  ctrl f1 x", {"Failed to bind hotkey: \"/bind ctrl  ctrl f1 x\"", failed}, {}},
        {"/bind f16 /help", {"Failed to bind hotkey: \"/bind f16 /help\"", failed}, {}},
        {"/bind 12 /help", {"Failed to bind hotkey: \"/bind 12 /help\"", failed}, {}},
        {"/bind f1", {"Failed to bind hotkey: \"/bind f1\"", failed}, {}},
        {"/bind f1   ", {"Failed to bind hotkey: \"/bind f1   \"", failed}, {}},
        {"/bind ", {"Failed to bind hotkey: \"/bind \"", failed}, {}},
        {"/bind shift", {"Failed to bind hotkey: \"/bind shift\"", failed}, {}},
        // The command word itself must be typed in lower case.
        {"/BIND f1 /help", {"Failed to bind hotkey: \"/BIND f1 /help\"", failed}, {}},
    };
    for (const Case& c : cases) {
        // Fresh reopens the throttle that the previous case's request started, and ClearHotkeys
        // lets the size check below expect one binding per request sent, or none.
        Fresh();
        ClearHotkeys();
        ProcessChatLine(c.line);
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.line;
        EXPECT_EQ(feedback_.LogTexts(), c.shown) << c.line;
        EXPECT_EQ(requests_.Calls(), c.sent) << c.line;
        EXPECT_EQ(GetHotkeyBindings().size(), c.sent.size()) << c.line;
    }
    // Calls the parser directly. The last case sent nothing after its timers were reset, so the
    // throttle is open here.
    EXPECT_EQ(ParseBindCommand("   /bind f1 /help"), 1);  // the line's leading blanks are skipped
}

TEST_F(HotkeyBindings, ABindingIsReportedAndKeptOnlyOnceItsRequestWentOut) {
    struct Case {
        const char* what;
        void (*given)(const RequestRecorder&);
    };
    const std::vector<Case> cases = {
        {"no session", [](const RequestRecorder& r) { r.SetSessionUp(false); }},
        {"logging in again after a lost connection", [](const RequestRecorder&) {
             nw_GetConnectionState().reconnecting = true;
         }},
        {"the request throttle", [](const RequestRecorder& r) { nw_GetActionTimers().nextRequest = r.Now() + 5; }},
    };
    for (const Case& c : cases) {
        Fresh();
        ClearHotkeys();
        // Has to follow Fresh, which resets the action timers and would wipe out the throttle
        // case.
        c.given(requests_);
        // The result 2 stands for a line that was well formed but whose request did not go out, as
        // opposed to 1 for a finished binding.
        EXPECT_EQ(ParseBindCommand("/bind f1 /help"), 2) << c.what;
        EXPECT_TRUE(requests_.Calls().empty()) << c.what;
        EXPECT_TRUE(GetHotkeyBindings().empty()) << c.what;
        const std::vector<std::string> logged = feedback_.LogTexts();
        EXPECT_EQ(std::count(logged.begin(), logged.end(), std::string(kBindingNotSavedText)), 1) << c.what;
        // With a start position of 0, rfind matches only at the beginning, so this looks for a
        // confirmation text and not for the word elsewhere.
        for (const std::string& text : logged) EXPECT_EQ(text.rfind("Bound", 0), std::string::npos) << c.what;
        // Back in play, the same line binds and reaches the server.
        requests_.SetSessionUp(true);
        // The obstacles of all three cases are lifted whichever one was set. The recorded requests
        // are not cleared, so the comparison below also shows that the failed attempt was not sent
        // late.
        nw_GetConnectionState().reconnecting = false;
        nw_ResetActionTimers();
        feedback_.Clear();
        ProcessChatLine("/bind f1 /help");
        EXPECT_EQ(requests_.Calls(), std::vector<std::string>{"bind(/help,0,85,0,0,0)"}) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts(), std::vector<std::string>{"Bound \"/help\" to F1."}) << c.what;
        EXPECT_EQ(GetHotkeyBindings().size(), 1u) << c.what;
    }
}

TEST_F(HotkeyBindings, OneBindingPerKeyAndModifiersTheNewerInPlace) {
    Bind("/bind f1 /help");
    Bind("/bind ctrl f1 /users");
    Bind("/bind f2 /pos");
    Bind("/bind f1 /fx");
    // A reference to the live list, so the item binding made further down shows up in it without
    // another call.
    const std::vector<HotkeyBinding>& list = GetHotkeyBindings();
    ASSERT_EQ(list.size(), 3u);
    // The second plain F1 line took over row 0 rather than being appended. Control+F1 is a
    // different binding and kept its own row.
    EXPECT_EQ(list[0].command, "/fx");
    EXPECT_EQ(list[0].keyCode, kF1);
    EXPECT_EQ(list[0].control, 0);
    EXPECT_EQ(list[1].command, "/users");
    EXPECT_EQ(list[2].command, "/pos");
    // An item binding on the same key replaces the command whole.
    Bind("/bind f1 /fireball");
    EXPECT_EQ(list[0].command, "");
    EXPECT_EQ(list[0].itemId, 1000);
}

TEST_F(HotkeyBindings, BindingsGivenWholeAreStoredTheSameWayAndThoseOfNoItemIgnored) {
    // As the server's key-binding message gives them.
    auto serverBinding = [](const std::string& command, uint16_t item, uint16_t key, bool control, bool shift,
                            bool alt) {
        // Stores the binding directly, without the parser and without a request back to the
        // server.
        SetHotkeyBinding(HotkeyBinding{command, item, key, uint8_t(control), uint8_t(shift), uint8_t(alt)});
    };
    serverBinding("/help", 0, kF1, false, false, false);
    serverBinding("", 2300, kKey3, false, true, false);
    serverBinding("", 7000, kF2, false, false, false);   // no such item
    serverBinding("", 65535, kF5, true, false, false);  // no such item
    serverBinding("/pos", 0, kF1, false, false, false);  // replaces the first
    const std::vector<HotkeyBinding>& list = GetHotkeyBindings();
    // Five calls leave two rows: two named items that do not exist, and the last one replaced the
    // first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].command, "/pos");
    EXPECT_EQ(list[1].itemId, 2300);
    EXPECT_EQ(list[1].shift, 1);

    // They fire like typed ones; the ignored keys are consumed and do nothing.
    Fresh();
    // F1 fires outside hotkey mode and with the chat line active, and its "/pos" becomes action
    // 84.
    EXPECT_TRUE(DispatchHotkey(kF1, false, true, false));
    requests_.AdvanceClock(kActionGapMs + 1);  // past the cooldown that action 84 started
    Hold(kKeyLShift);
    EXPECT_TRUE(DispatchHotkey(kKey3, true, false, false));
    // Lets go of Shift, so that F2 is pressed plain, exactly as its ignored binding was given.
    ClearKeyStates();
    // No binding was stored for F2, so it is treated like an unbound function key: consumed, but
    // with no request.
    EXPECT_TRUE(DispatchHotkey(kF2, true, false, false));
    EXPECT_EQ(requests_.Calls(), (std::vector<std::string>{"action(84)", "action(183)"}));
    EXPECT_TRUE(feedback_.ScreenTexts().empty());
}

TEST_F(HotkeyBindings, WhatAKeyPressFires) {
    Bind("/bind f1 /help");
    Bind("/bind ctrl 3 /lesser heal");
    Bind("/bind f2 5");
    Bind("/bind f3 +lol");
    Bind("/bind 4 /lesser heal potion");
    Bind("/bind 6 /backstab");
    Bind("/bind shift f4 /swift strides");
    PlayerInventory()[7] = ItemSlot{282, 2, 1};
    PlayerInventory()[9] = ItemSlot{3001, 10, 2};

    // The three flags go to DispatchHotkey as they are. The consumed flag is checked apart from
    // the calls, because a key can be swallowed without doing anything.
    struct Case {
        const char* what;
        int32_t key;
        std::vector<int32_t> held;
        bool hotkeys, chatActive, prompt;
        bool consumed;
        std::vector<std::string> calls;
        std::vector<std::string> shown;
    };
    // Function keys fire in any mode and are consumed even when unbound. Digits need hotkey mode,
    // no active chat line and no pending question, and are otherwise passed on. Modifiers must
    // match exactly, though left and right keys count alike: Control+Shift+3 does not fire the
    // Control+3 binding, and Control+Alt+F1 is consumed without sending "/help".
    const std::vector<Case> cases = {
        {"F1 even while typing", kF1, {}, false, true, false, true, {"action(48)"}, {}},
        {"an unbound function key", kF5, {}, true, false, false, true, {}, {}},
        {"an unbound digit", kKey5, {}, true, false, false, false, {}, {}},
        {"Control+3 casts", kKey3, {kKeyRControl}, true, false, false, true, {"begin(312,reagents)"}, {}},
        {"3 alone", kKey3, {}, true, false, false, false, {}, {}},
        {"Control+Shift+3", kKey3, {kKeyLControl, kKeyLShift}, true, false, false, false, {}, {}},
        {"Control+Alt+F1", kF1, {kKeyLControl, kKeyLAlt}, true, false, false, true, {}, {}},
        {"Control+3 outside hotkey mode", kKey3, {kKeyLControl}, false, false, false, false, {}, {}},
        {"Control+3 while typing", kKey3, {kKeyLControl}, true, true, false, false, {}, {}},
        {"Control+3 with a question pending", kKey3, {kKeyLControl}, true, false, true, false, {}, {}},
        {"F2 speaks", kF2, {}, true, false, false, true, {"chat(5)"}, {}},
        {"F3 goes through the chat line and is spoken", kF2 + 1, {}, true, false, false, true, {"chat(+lol)"}, {}},
        {"a potion is drunk", kKeyNum0 + 4, {}, true, false, false, true, {"action(19)"}, {"You drink the potion."}},
        {"a special attack", kKeyNum0 + 6, {}, true, false, false, true, {"begin(2001,reagents)"}, {}},
        {"Swift Strides", kKeyF1 + 3, {kKeyRShift}, true, false, false, true, {"action(183)"}, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        // Fresh leaves held keys alone, so the modifiers of the previous case are released here.
        ClearKeyStates();
        for (int32_t key : c.held) Hold(key);
        EXPECT_EQ(DispatchHotkey(c.key, c.hotkeys, c.chatActive, c.prompt), c.consumed) << c.what;
        std::vector<std::string> calls = requests_.Calls();
        // Item uses are appended after the requests, whatever their real order; no case here
        // expects more than one call.
        calls.insert(calls.end(), g_itemUses.begin(), g_itemUses.end());
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.what;
    }
}

TEST_F(HotkeyBindings, PotionKeysNeedThePotionAFigureAndFreeHands) {
    Bind("/bind 4 /lesser heal potion");
    // The key must be consumed on each press, even when no potion can be drunk. Fresh also drops
    // the request sent by Bind, so the first check starts from an empty record.
    auto press = [this] {
        Fresh();
        EXPECT_TRUE(DispatchHotkey(kKeyNum0 + 4, true, false, false));
    };
    press();  // none in the pack
    EXPECT_TRUE(requests_.Calls().empty());
    // Placed ahead of the usable potion: a search that stopped at this row would never send the
    // action expected at the end.
    PlayerInventory()[5] = ItemSlot{282, 0, 1};  // an empty row is passed over
    PlayerInventory()[8] = ItemSlot{282, 3, 2};
    GetPlayerState().isGhost = true;
    press();
    EXPECT_TRUE(requests_.Calls().empty());
    GetPlayerState().isGhost = false;
    // The slot holds a pack row number, and a nonzero one makes the hand count as full. Row 8
    // happens to be the potion itself; writing 0 empties the hand again.
    EquipmentSlots()[kShieldHandSlot] = 8;
    press();
    EXPECT_EQ(feedback_.ScreenTexts(), std::vector<std::string>{"Your hands must be free to use magic."});
    EquipmentSlots()[kShieldHandSlot] = 0;
    press();
    EXPECT_EQ(requests_.Calls(), std::vector<std::string>{"action(19)"});
    EXPECT_EQ(PlayerInventory()[8].count, 3);  // the server's pack message takes it off
}

TEST_F(HotkeyBindings, AKeyBoundToSpeechAnswersAPendingQuestionInstead) {
    Bind("/bind f2 5");
    PlayerInventory()[9] = ItemSlot{3001, 10, 2};
    // The prompt concerns pack row 9, where ten of item 3001 lie, so the spoken "5" can serve as
    // an amount.
    GetPendingPrompt() = PendingPrompt{kPromptDrop, 9, 0, "", 3001};
    Fresh();
    // The last argument tells the dispatcher that a question is open. It would hold back a digit
    // key, but F2 still fires.
    EXPECT_TRUE(DispatchHotkey(kF2, true, false, true));
    // The bound text became the amount for row 9 and was not also sent as chat, which the
    // whole-list comparison rules out.
    EXPECT_EQ(requests_.Calls(), std::vector<std::string>{"giveItem(255,9,5)"});
    EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
}
