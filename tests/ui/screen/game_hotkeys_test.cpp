// The settings' hotkeys on the game screen: which row a key press matches,
// and what the rows do to the windows, the requests and target mode.
#include <optional>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "platform/key_codes.h"
#include "state/chat_line_active.h"
#include "state/game_options.h"
#include "state/settings_keys.h"
#include "support/feedback_recorder.h"
#include "ui/screen/game_hotkeys.h"
#include "ui/window_stack.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/world_view_window.h"
#include "world/chat_input_line.h"

namespace {
using Hotkeys = std::array<HotkeySetting, kSettingsHotkeyCount>;

// Takes capital letters only and relies on the key codes running in alphabetical order: 'C' is
// kKeyA + 2.
int32_t KeyOf(char letter) { return kKeyA + (letter - 'A'); }

// The row of the table that a setting's hotkey runs.
int RowOf(SettingsHotkey setting) {
    // Looked up by setting, so the expected values below survive a reordering of the table.
    const auto rows = GameHotkeys();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].setting == setting) return static_cast<int>(i);
    // Not -1, which is the matcher's answer for no match: a setting missing from the table must
    // not pass as an expected miss.
    return -2;
}

Hotkeys DefaultHotkeys() { return DefaultSettings().hotkeys; }
}  // namespace

// The matcher gets the event, the hotkeys, the restriction and the place as arguments, so these
// cases need no window and no game state. The result is a row index, or -1 when no row takes the
// key.
TEST(GameHotkeyMatch, Cases) {
    Hotkeys plainI = DefaultHotkeys();
    plainI[kHotkeyInventory] = {'I', kHotkeyNoModifier};
    Hotkeys systemI = DefaultHotkeys();
    systemI[kHotkeyInventory] = {'I', kHotkeySystem};
    Hotkeys bankOnP = DefaultHotkeys();  // the party hotkey is Control+P too
    bankOnP[kHotkeyBankAccount] = {'P', kHotkeyControl};
    // The character hotkey is Control+H by default, so the inventory now shares its key and the
    // table's order has to decide.
    Hotkeys characterAndInventoryOnH = DefaultHotkeys();
    characterAndInventoryOnH[kHotkeyInventory] = {'H', kHotkeyControl};
    // Neither 0 nor '1' is a letter. Put through the sum in KeyOf they would land 65 and 16 below
    // kKeyA, outside the letter keys, and must not be taken for the unknown key.
    Hotkeys noLetter = DefaultHotkeys();
    noLetter[kHotkeyInventory] = {0, kHotkeyNoModifier};
    noLetter[kHotkeySkills] = {'1', kHotkeyControl};
    // Some rows count only in the right place. A row that fails on its place does not end the
    // search, so a later row with the same key can still match.
    NpcProximityFlags away;
    NpcProximityFlags atBank;
    atBank.inBank = true;
    NpcProximityFlags atTrader;
    atTrader.atTrader = true;

    const struct {
        const char* what;
        WindowEvent event;
        Hotkeys hotkeys;
        bool restricted;
        NpcProximityFlags place;
        int expected;
    } cases[] = {
        {"Control+I opens the inventory", ModifiedKeyPressEvent(KeyOf('I'), true), DefaultHotkeys(), false, away,
         RowOf(kHotkeyInventory)},
        {"I alone needs Control", KeyPressEvent(KeyOf('I')), DefaultHotkeys(), false, away, -1},
        {"a plain hotkey takes the key", KeyPressEvent(KeyOf('I')), plainI, false, away, RowOf(kHotkeyInventory)},
        {"other modifiers may be held", ModifiedKeyPressEvent(KeyOf('I'), true), plainI, false, away,
         RowOf(kHotkeyInventory)},
        {"restricted: a plain hotkey is skipped", KeyPressEvent(KeyOf('I')), plainI, true, away, -1},
        {"restricted: a Control hotkey still works", ModifiedKeyPressEvent(KeyOf('I'), true), DefaultHotkeys(),
         true, away, RowOf(kHotkeyInventory)},
        {"System needs the System flag", ModifiedKeyPressEvent(KeyOf('I'), true), systemI, false, away, -1},
        {"System held", ModifiedKeyPressEvent(KeyOf('I'), false, true), systemI, false, away,
         RowOf(kHotkeyInventory)},
        {"the bank row away from a bank lets the party row be tried", ModifiedKeyPressEvent(KeyOf('P'), true),
         bankOnP, false, away, RowOf(kHotkeyParty)},
        {"at a bank the bank row comes first", ModifiedKeyPressEvent(KeyOf('P'), true), bankOnP, false, atBank,
         RowOf(kHotkeyBankAccount)},
        {"buy away from shops and traders", ModifiedKeyPressEvent(KeyOf('B'), true), DefaultHotkeys(), false, away,
         -1},
        {"buy at a trader", ModifiedKeyPressEvent(KeyOf('B'), true), DefaultHotkeys(), false, atTrader,
         RowOf(kHotkeyBuy)},
        {"two hotkeys on one key: the earlier row", ModifiedKeyPressEvent(KeyOf('H'), true),
         characterAndInventoryOnH, false, away, RowOf(kHotkeyCharacter)},
        {"an unknown key never matches a hotkey that is no letter", KeyPressEvent(kKeyUnknown), noLetter, false,
         away, -1},
        {"nor with Control", ModifiedKeyPressEvent(kKeyUnknown, true), noLetter, false, away, -1},
        {"the health bars hotkey is never tested", ModifiedKeyPressEvent(KeyOf('J'), true), DefaultHotkeys(), false,
         away, -1},
        {"a key release is no hotkey", [] {
             // Built from the press that opens the inventory in the first case, so only the
             // event's kind can make it miss.
             WindowEvent e = ModifiedKeyPressEvent(KeyOf('I'), true);
             e.kind = WindowEventKind::KeyReleased;
             return e;
         }(), DefaultHotkeys(), false, away, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchGameHotkey(c.event, c.hotkeys, c.restricted, c.place), c.expected) << c.what;
}

namespace {
// Sends key presses through the game screen itself, so the tests see the windows, requests and
// texts that a matched row leads to.
class HotkeyRows : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before anything more is set up.
        if (IsSkipped()) return;
        feedback_.emplace();
    }
    void TearDown() override {
        // Released before the base tears down, the reverse of the order in SetUp. After a skip it
        // is empty and this does nothing.
        feedback_.reset();
        GameScreenTest::TearDown();
    }
    void Hotkey(char letter) { Send(ModifiedKeyPressEvent(KeyOf(letter), true)); }
    // The z-order runs from bottom to top, so the last entry is the window in front.
    WindowId Top() const { return GetWindowZOrder().back(); }

    // Optional, because it may only be made once the base SetUp has run.
    std::optional<FeedbackRecorder> feedback_;
};
}  // namespace

TEST_F(HotkeyRows, TheInventoryHotkeyOnAnOpenWindowKeepsItOpenRaisesItAndStillAsks) {
    SetInventoryWindowOpen(true);
    // Opened second, so the map lies in front and the hotkey has something to raise the inventory
    // over.
    SetMapWindowOpen(true);
    // Clears what opening the windows may have marked, so the dirty flag checked at the end comes
    // from the hotkey.
    ResetSettingsState();
    Hotkey('I');
    EXPECT_TRUE(IsInventoryWindowOpen());
    EXPECT_EQ(Top(), kInventoryWindow);
    EXPECT_EQ(Started().actions, std::vector<uint8_t>{9});
    EXPECT_TRUE(AreSettingsDirty());
}

TEST_F(HotkeyRows, HotkeyModeOffLetsPlainKeysThroughButNotControlOnes) {
    // With the option at 0 plain hotkeys are restricted, just as they are while the chat line is
    // active. The test lifts the two restrictions one at a time, and M opens the map only when
    // both are gone.
    GetGameOptions().hotkeys = 0;
    SettingsRecord s = GetSettings();
    s.hotkeys[kHotkeyMap] = {'M', kHotkeyNoModifier};
    SetSettingsInForce(s);
    EnterGameScreenAt(*window_, 800, 600);
    // Set again, so the test does not depend on what entering the screen does to the option.
    GetGameOptions().hotkeys = 0;
    Send(KeyPressEvent(KeyOf('M')));
    EXPECT_FALSE(IsMapWindowOpen());
    Hotkey('I');
    EXPECT_TRUE(IsInventoryWindowOpen());
    GetGameOptions().hotkeys = 1;
    // The option is on by now, so the chat line alone keeps M from opening the map.
    SetChatLineActive(true);  // typing in the chat line restricts too
    Send(KeyPressEvent(KeyOf('M')));
    EXPECT_FALSE(IsMapWindowOpen());
    SetChatLineActive(false);
    Send(KeyPressEvent(KeyOf('M')));
    EXPECT_TRUE(IsMapWindowOpen());
    EXPECT_EQ(Top(), kMapWindow);
}

TEST_F(HotkeyRows, RepairAndIdentifyWaitForATarget) {
    Hotkey('R');
    EXPECT_TRUE(IsInventoryWindowOpen());
    EXPECT_TRUE(Started().actions.empty()) << "the repair hotkey asks for no pack";
    // The second hotkey comes while the first still waits for its target: the new mode replaces
    // the old one, and both prompts have been shown.
    EXPECT_EQ(GetTargetMode(), 1002);
    Hotkey('D');
    EXPECT_EQ(GetTargetMode(), 251);
    EXPECT_EQ(feedback_->ScreenTexts(), (std::vector<std::string>{"Target an item in your inventory for repair...",
                                                                  "Target a creature..."}));
    // The prompts go to the screen only, not to the log.
    EXPECT_TRUE(feedback_->LogTexts().empty());
}

TEST_F(HotkeyRows, ShopRowsSendTheirListRequests) {
    // The place flags must be set before the keys are sent: away from shops and traders the buy
    // row, for one, does not match at all.
    GetPlayerState().proximity.inShop = true;
    GetPlayerState().proximity.inBank = true;
    GetPlayerState().proximity.atSpecialTrader = true;
    for (char letter : {'B', 'S', 'N', 'U'}) Hotkey(letter);
    // One request for each key, in the order pressed. The last key also leaves its window in
    // front.
    EXPECT_EQ(Started().actions, (std::vector<uint8_t>{17, 18, 52, 160}));
    EXPECT_EQ(Top(), kCustomTradeWindow);
    Hotkey('G');
    Hotkey('A');
    // Both keys ask for a pick-up and differ only in the flag: G sends false, A sends true.
    EXPECT_EQ(Started().pickUps, (std::vector<bool>{false, true}));
}
