// The menu bar's model and input: which rows can be chosen when, what each
// row does, the blink after a choice, the sub-menus, the UI-scale slider and
// its dialog. Positions come from the bar's own geometry, so the tests hold
// for any menu font.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "platform/open_folder.h"
#include "state/game_options.h"
#include "state/window_families.h"
#include "support/feedback_recorder.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "ui/screen/apply_ui_scale.h"
#include "ui/screen/menu_bar.h"
#include "ui/screen/menu_bar_draw.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/window_stack.h"
#include "ui/windows/inventory_window.h"
#include "world/font_settings.h"
#include "world/render/render_results.h"

namespace {
// Stands in for the bar's clock in milliseconds. It moves only when a test changes it, so the
// blink can be stepped through exactly without waiting.
uint64_t g_clockMs = 0;
// Stands in for the state of the left mouse button. A press sent by a test does not set it, so a
// test that drags must set it itself before moving.
bool g_leftHeld = false;

class MenuBar : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        g_clockMs = 1000;
        g_leftHeld = false;
        // The lambdas capture nothing and read the two globals, so later changes to those reach
        // the bar without setting the seams again.
        GetMenuBarSeams() = {[] { return g_clockMs; }, [] { return g_leftHeld; }};
        SetItemUnderPlayer(false);
        // Entering the screen builds the bar, so rows decided at that moment see the settings in
        // force here. A test that changes such a setting has to enter again.
        EnterGameScreenAt(*window_, 800, 600);
    }
    void TearDown() override {
        SetItemUnderPlayer(false);
        GameScreenTest::TearDown();
    }

    const MenuBarState& Bar() const { return GetMenuBarState(); }
    // Events carry pixels; the bar's geometry is in UI units.
    static int Px(float units) { return static_cast<int>(std::lround(units * GetAppliedUiScale())); }
    void PressAt(float x, float y, int32_t button = kMouseLeft) { Press(Px(x), Px(y), button); }
    void MoveTo(float x, float y) { Move(Px(x), Px(y)); }
    // The centre of a title, of a row of the open menu, of a row of the open sub-menu.
    void ClickTitle(int menu) {
        const MenuTitle& t = Bar().titles[static_cast<size_t>(menu)];
        // The bar is 22 units high, so 11 is its middle. The press toggles: on the title of the
        // menu that is already open it closes that menu.
        PressAt(t.x + t.width / 2, 11);
    }
    ViewPoint RowCentre(int menu, int row) const {
        const AreaRect r = MenuRect(menu);
        // Rows are 22 units high and counted from 0 at the top of the menu, so the centre of row 2
        // lies 2 * 22 + 11 = 55 units below it.
        return {r.left + r.width / 2, r.top + 22 * static_cast<float>(row) + 11};
    }
    void ClickRow(int menu, int row) {
        const ViewPoint p = RowCentre(menu, row);
        PressAt(p.x, p.y);
    }
    void HoverRow(int menu, int row) {
        const ViewPoint p = RowCentre(menu, row);
        MoveTo(p.x, p.y);
    }
    void ClickSubRow(int row) {
        const AreaRect s = SubmenuRect();
        PressAt(s.left + s.width / 2, s.top + 22 * static_cast<float>(row) + 11);
    }
    // Chooses a row of the first three menus and waits out its blink.
    void Choose(int menu, int row) {
        // The menu must be closed at this point, or the title press would shut it and the row
        // press would miss. EndFlash leaves every menu closed, so calls can follow one another
        // directly.
        ClickTitle(menu);
        ClickRow(menu, row);
        EndFlash();
    }
    void EndFlash() {
        // A blink has five phases of 35 ms, 175 ms together. Moving the clock alone does nothing:
        // the bar notices the time only in AdvanceMenuFlash.
        g_clockMs += 175;
        AdvanceMenuFlash();
    }
    // Finds a row by its exact label, so tests need not know its position. A label that is missing
    // is recorded as a failure that does not stop the test.
    int RowNamed(int menu, const std::string& label) const {
        const auto& rows = Bar().entries[static_cast<size_t>(menu)];
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].label == label) return static_cast<int>(i);
        ADD_FAILURE() << "no row " << label;
        return -1;
    }
    bool Enabled(int menu, const std::string& label) const {
        // The flags are stored in the rows, so they are worked out again first; otherwise the
        // answer could date from before the player state was staged.
        RefreshMenuEnabled();
        return Bar().entries[static_cast<size_t>(menu)][static_cast<size_t>(RowNamed(menu, label))].enabled;
    }

    // As a member it is constructed before SetUp replaces the seams and destroyed after TearDown
    // has run.
    SeamGuard<MenuBarSeams> seamsGuard_{GetMenuBarSeams()};
};
}  // namespace

TEST_F(MenuBar, TitlesFollowEachOtherAcrossTheBar) {
    const char* names[] = {"Drevin", "Action", "View", "Options", "Fonts"};
    float x = 0;
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuTitle& t = Bar().titles[static_cast<size_t>(i)];
        EXPECT_EQ(t.text, names[i]);
        EXPECT_FLOAT_EQ(t.x, x);
        EXPECT_FLOAT_EQ(t.width, MenuTextWidth(names[i]) + 24);
        // Each title must start exactly where the one before it ends, so the sum of the widths so
        // far is the expected position of the next.
        x += t.width;
    }
    EXPECT_FLOAT_EQ(MenuBarHeight(), 22);
    EXPECT_EQ(MenuRowCount(0), 4);
    EXPECT_EQ(MenuRowCount(1), 8);
    EXPECT_EQ(MenuRowCount(2), 11);
    EXPECT_EQ(MenuRowCount(3), 15);
    EXPECT_EQ(MenuRowCount(4), 10);
    // Action and View drop down equally wide, although their rows differ.
    EXPECT_FLOAT_EQ(Bar().dropdownWidths[1], Bar().dropdownWidths[2]);
}

TEST_F(MenuBar, HotkeyLabelsComeFromTheSettings) {
    EXPECT_EQ(HotkeyLabel({'I', kHotkeyNoModifier}), "I");
    EXPECT_EQ(HotkeyLabel({'I', kHotkeyControl}), "CTRL I");
    EXPECT_EQ(HotkeyLabel({'I', kHotkeySystem}), "CMD I");
    EXPECT_EQ(Bar().entries[2][0].hotkeyLabel, "CTRL I");  // Inventory
    // A row without a hotkey carries an empty label.
    EXPECT_EQ(Bar().entries[1][5].hotkeyLabel, "");        // Chess
}

TEST_F(MenuBar, WhichRowsCanBeChosenWhen) {
    // A reference to the shared state, so assigning a fresh PlayerState in the loop resets what
    // the menu rules read.
    PlayerState& player = GetPlayerState();
    const struct {
        const char* what;
        void (*stage)(PlayerState&);
        // Only the rows named in a case are checked. A row in neither list may be in either state.
        std::vector<std::pair<int, const char*>> enabled;
        std::vector<std::pair<int, const char*>> disabled;
    } cases[] = {
        {"nowhere in particular", [](PlayerState&) {},
         {{0, "Log out"}, {0, "Quit"}, {1, "Identify"}, {1, "Repair"}, {2, "Inventory"}, {2, "Pets"}},
         {{0, "Open Optional Config Directory"}, {1, "Get"}, {1, "Get All"}, {1, "Buy"}, {1, "Sell"}, {1, "Chess"},
          {1, "Trade"}, {2, "Bank Account"}, {2, "Health Bars"}}},
        {"an item underfoot", [](PlayerState&) { SetItemUnderPlayer(true); }, {{1, "Get"}, {1, "Get All"}}, {}},
        {"a ghost on an item", [](PlayerState& p) { p.isGhost = true; SetItemUnderPlayer(true); }, {},
         {{1, "Get"}, {1, "Get All"}, {1, "Identify"}}},
        {"in a shop", [](PlayerState& p) { p.proximity.inShop = true; }, {{1, "Buy"}, {1, "Sell"}}, {{1, "Trade"}}},
        {"at a trader", [](PlayerState& p) { p.proximity.atTrader = true; }, {{1, "Buy"}, {1, "Sell"}}, {}},
        {"at the special trader", [](PlayerState& p) { p.proximity.atSpecialTrader = true; }, {{1, "Trade"}},
         {{1, "Buy"}}},
        {"at a bank", [](PlayerState& p) { p.proximity.inBank = true; }, {{2, "Bank Account"}},
         {{2, "Health Bars"}}},
    };
    for (const auto& c : cases) {
        // Each case starts from a blank player, so a flag staged by one case cannot enable rows in
        // the next. The item underfoot has its own setter and is cleared separately.
        player = PlayerState{};
        SetItemUnderPlayer(false);
        c.stage(player);
        for (const auto& [menu, label] : c.enabled) EXPECT_TRUE(Enabled(menu, label)) << c.what << ": " << label;
        for (const auto& [menu, label] : c.disabled) EXPECT_FALSE(Enabled(menu, label)) << c.what << ": " << label;
    }
}

TEST_F(MenuBar, TheOptionalFolderRowIsDecidedWhenTheBarIsBuilt) {
    SettingsRecord s = GetSettings();
    s.useOptionalPath = 1;
    s.optionalPath = "/tmp/elsewhere; touch x";
    SetSettingsInForce(s);
    // Enabled refreshes the flags, yet the row stays off: new settings alone do not reach it until
    // the screen is entered again.
    EXPECT_FALSE(Enabled(0, "Open Optional Config Directory"));
    EnterGameScreenAt(*window_, 800, 600);
    EXPECT_TRUE(Enabled(0, "Open Optional Config Directory"));
    Choose(0, 2);
    // The path goes to the opener as it stands: a program started without a shell.
    EXPECT_EQ(Started().folders, std::vector<std::string>{"/tmp/elsewhere; touch x"});
}

// The rows open folders through the opener that starts a program without a
// shell (platform/open_folder), never through a command line.
TEST(MenuBarFolders, TheOpenerIsTheShelllessOne) {
    // Compares the function's address, so no folder is opened. It runs without the fixture and
    // needs the call table to hold its normal entry, not a test's replacement.
    EXPECT_EQ(GetGameScreenCalls().openFolder, &OpenFolderInExplorer);
}

TEST_F(MenuBar, TitlesOpenAndCloseTheirMenus) {
    ClickTitle(1);
    EXPECT_EQ(Bar().openMenu, 1);
    ClickTitle(1);
    EXPECT_EQ(Bar().openMenu, -1);
    ClickTitle(0);
    // With one menu open, a press on another title switches to that menu in a single step.
    ClickTitle(2);
    EXPECT_EQ(Bar().openMenu, 2);
    const MenuTitle& options = Bar().titles[3];
    // Move takes pixels while the title's x is in UI units, so the two agree only at a UI scale of
    // 1.
    Move(static_cast<int>(options.x + 3), 5);
    EXPECT_EQ(Bar().openMenu, 3);
    EXPECT_EQ(Bar().hoveredTitle, 3);
    Press(static_cast<int>(Bar().titles[4].x + Bar().titles[4].width + 50), 10);  // the bar right of the titles
    EXPECT_EQ(Bar().openMenu, -1);
    Move(static_cast<int>(options.x + 3), 5);  // with no menu open a hover only highlights
    EXPECT_EQ(Bar().openMenu, -1);
    EXPECT_EQ(Bar().hoveredTitle, 3);
}

TEST_F(MenuBar, APressOutsideTheMenuClosesItAndStillReachesTheWindowBelow) {
    SetInventoryWindowOpen(true);  // at (542, 150)
    ClickTitle(0);
    Press(600, 155);  // the inventory's title bar
    EXPECT_EQ(Bar().openMenu, -1);
    Move(500, 255);
    Release(500, 255);
    // The press took hold 600 - 542 = 58 units from the window's left edge, so with the pointer at
    // 500 the edge lies at 442. This shows that the same press closed the menu and began the drag.
    EXPECT_FLOAT_EQ(GetInventoryWindowRect().x, 442);
}

TEST_F(MenuBar, DisabledRowsDoNothingAndLeaveTheMenuOpen) {
    // One title press serves the whole loop, because a press on a disabled row leaves the menu
    // open for the next label.
    ClickTitle(1);
    for (const char* label : {"Chess", "Buy", "Get"}) {
        ClickRow(1, RowNamed(1, label));
        EXPECT_EQ(Bar().openMenu, 1) << label;
        EXPECT_FALSE(Bar().flash.active) << label;
    }
    ClickTitle(2);
    ClickRow(2, RowNamed(2, "Health Bars"));
    EXPECT_FALSE(Bar().flash.active);
    EXPECT_TRUE(Started().actions.empty());
}

TEST_F(MenuBar, ViewRowsOpenTheirWindowsWithoutRequests) {
    const std::pair<const char*, WindowId> rows[] = {
        {"Inventory", kInventoryWindow}, {"Skills", kSkillsWindow},       {"Map", kMapWindow},
        {"Stats", kStatsWindow},         {"Text Log", kTextLogWindow},    {"Calendar", kCalendarWindow},
        {"Character", kCharacterWindow}, {"Party", kPartyWindow},         {"Pets", kPetsWindow},
    };
    for (const auto& [label, id] : rows) {
        // Clears the dirty flag left by the previous row, so the check below shows that this row
        // set it.
        ResetSettingsState();
        Choose(2, RowNamed(2, label));
        EXPECT_TRUE(GetWindowFamily(id).isOpen()) << label;
        // Opening also raises the window: it becomes the last entry in the stacking order.
        EXPECT_EQ(GetWindowZOrder().back(), id) << label;
        EXPECT_TRUE(AreSettingsDirty()) << label;
    }
    EXPECT_TRUE(Started().actions.empty()) << "unlike the inventory hotkey, the row asks for nothing";
}

TEST_F(MenuBar, ActionRowsAskTheServerAndOpenTheirWindows) {
    PlayerState& player = GetPlayerState();
    // The places are staged together so that the rows for shop, special trader and bank can all be
    // chosen in one run.
    player.proximity.inShop = true;
    player.proximity.atSpecialTrader = true;
    player.proximity.inBank = true;
    SetItemUnderPlayer(true);
    std::optional<FeedbackRecorder> feedback(std::in_place);
    for (const char* label : {"Buy", "Sell", "Trade", "Get", "Get All"}) Choose(1, RowNamed(1, label));
    Choose(2, RowNamed(2, "Bank Account"));
    // Six rows were chosen but only four send an action, in the order Buy, Sell, Trade, Bank
    // Account. Get and Get All are recorded as pick-ups instead, with false for one and true for
    // all.
    EXPECT_EQ(Started().actions, (std::vector<uint8_t>{17, 18, 160, 52}));
    EXPECT_EQ(Started().pickUps, (std::vector<bool>{false, true}));
    for (WindowId id : {kShopBuyWindow, kShopSellWindow, kCustomTradeWindow, kBankAccountWindow})
        EXPECT_TRUE(GetWindowFamily(id).isOpen()) << id;

    // Identify and Repair switch the target mode and prompt the player; neither adds to the
    // windows checked above.
    Choose(1, RowNamed(1, "Identify"));
    EXPECT_EQ(GetTargetMode(), 251);
    Choose(1, RowNamed(1, "Repair"));
    EXPECT_EQ(GetTargetMode(), 1002);
    EXPECT_TRUE(IsInventoryWindowOpen());
    // The recorder has been listening since before the first row, so an exact match also shows
    // that the earlier rows printed nothing on the screen.
    EXPECT_EQ(feedback->ScreenTexts(), (std::vector<std::string>{"Target a creature...",
                                                                 "Target an item in your inventory for repair..."}));
    EXPECT_TRUE(feedback->LogTexts().empty());
    Choose(0, RowNamed(0, "Log out"));
    EXPECT_EQ(Started().logouts, 1);
}

TEST_F(MenuBar, QuitSavesAndEndsWithoutTheDialogOrABlink) {
    ClickTitle(0);
    // Uses ClickRow and not Choose, because this row acts on the press itself and has no blink to
    // wait out.
    ClickRow(0, RowNamed(0, "Quit"));
    EXPECT_EQ(Started().saves, 1);
    EXPECT_TRUE(IsQuitConfirmed());
    EXPECT_FALSE(IsQuitDialogOpen());
    EXPECT_FALSE(Bar().flash.active);
}

TEST_F(MenuBar, TheDefaultFolderRowOpensTheDataFolder) {
    // A fixed path keeps the expected value independent of the machine that runs the test.
    GetGameScreenCalls().dataFolder = [] { return std::string("/home/player/.local/share/Drevin_KV"); };
    Choose(0, RowNamed(0, "Open Default Config Directory"));
    EXPECT_EQ(Started().folders, std::vector<std::string>{"/home/player/.local/share/Drevin_KV"});
}

TEST_F(MenuBar, AChosenRowBlinksThenEveryMenuCloses) {
    ClickTitle(2);
    ClickRow(2, 0);
    // The row is lit in the odd phases only, so it goes dark at once, lights up twice and ends
    // dark.
    const int expectedHighlight[] = {0, 1, 0, 1, 0};
    for (int phase = 0; phase < 5; ++phase) {
        // The phase is the time since the choice divided by 35: at 1070 the blink is 70 ms old and
        // in phase 2.
        g_clockMs = 1000 + 35 * static_cast<uint64_t>(phase);
        AdvanceMenuFlash();
        EXPECT_EQ(Bar().flash.phase, phase);
        EXPECT_EQ(IsMenuRowHighlighted(2, 0), expectedHighlight[phase] == 1) << phase;
        // Within the blink presses and moves do nothing.
        ClickTitle(0);
        EXPECT_EQ(Bar().openMenu, 2);
    }
    g_clockMs = 1000 + 175;
    AdvanceMenuFlash();
    EXPECT_FALSE(Bar().flash.active);
    EXPECT_EQ(Bar().openMenu, -1);
}

TEST_F(MenuBar, OptionRowsFlipTheirOption) {
    GetGameOptions().pathMovement = 1;
    ClickTitle(3);
    ClickRow(3, 5);  // Path Movement
    // The option has already flipped while the blink is still running, so no EndFlash is needed
    // before reading it.
    EXPECT_EQ(GetGameOptions().pathMovement, 0);
    EXPECT_TRUE(AreSettingsDirty());
    EXPECT_TRUE(Bar().flash.active);
}

TEST_F(MenuBar, HoveringARowWithASubMenuOpensItAndItsRowsSetTheValue) {
    ClickTitle(3);
    HoverRow(3, 0);  // Sound
    EXPECT_EQ(Bar().openSubmenu, 0);
    EXPECT_EQ(SubmenuRowCount(), 9);
    ClickSubRow(3);
    EXPECT_EQ(GetGameOptions().soundLevel, 3);
    EXPECT_EQ(Bar().flash.subRow, 3);
    EXPECT_TRUE(IsSubmenuRowHighlighted(3)) << "hovered";
    // Presses are ignored during a blink, so it has to end before the next title can be clicked.
    EndFlash();

    GetGameOptions().snapH = 1;
    ClickTitle(3);
    HoverRow(3, 14);  // Snap Windows
    EXPECT_EQ(SubmenuRowCount(), 4);
    ClickSubRow(1);
    EXPECT_EQ(GetGameOptions().snapH, 0);
    EndFlash();

    ClickTitle(4);
    HoverRow(4, 3);  // UI Font Size: the window text has only three steps
    // Fatal on purpose: the next check reads the third row, which must exist.
    ASSERT_EQ(SubmenuRowCount(), 3);
    EXPECT_STREQ(OpenSubmenuRows()[2].label, "Base");
    ClickSubRow(0);
    EXPECT_EQ(GetWindowFontSizeStep(), 0);
    EndFlash();
    ClickTitle(4);
    HoverRow(4, 5);  // Feedback Font Size
    EXPECT_EQ(SubmenuRowCount(), 5);
    // Moving from one row to another swaps the open sub-menu without a new press on the title.
    HoverRow(4, 2);  // UI Font
    ClickSubRow(6);
    // The seventh row sets choice 7, not 6: a sub-menu row's value need not equal its index.
    EXPECT_EQ(GetWindowFontChoice(), 7);
}

namespace {
class UiScaleSlider : public MenuBar {
protected:
    void OpenPanel() {
        // Like Choose, this needs all menus closed beforehand, since the title press toggles.
        ClickTitle(3);
        HoverRow(3, kUiScaleRow);
        ASSERT_EQ(OpenSubmenuKind(), SubmenuKind::UiScale);
    }
    void PressSlider(float x) {
        const AreaRect s = SubmenuRect();
        PressAt(x, s.top + 11);
    }
    void PressApplyInPanel() {
        const AreaRect a = UiScalePanelApplyButton();
        PressAt(a.left + 5, a.top + 5);
    }
};
}  // namespace

TEST_F(UiScaleSlider, TheEndsOfTheTrackAreHalfAndDouble) {
    OpenPanel();
    const SliderTrack track = UiScaleSliderTrack();
    // Positions beyond either end of the track are clamped to the end's value.
    EXPECT_FLOAT_EQ(SliderValueAt(track.left - 30), 0.5f);
    EXPECT_FLOAT_EQ(SliderValueAt(track.right + 30), 2.0f);
    for (int step = 0; step <= 15; ++step) {
        // Sixteen evenly spaced positions cover 0.5 to 2.0 in steps of 0.1; step 7, for example,
        // gives 1.2.
        const float x = track.left + (track.right - track.left) * static_cast<float>(step) / 15;
        EXPECT_NEAR(SliderValueAt(x), 0.5f + 0.1f * static_cast<float>(step), 1e-5) << step;
    }
    PressSlider(track.left + 1);
    EXPECT_TRUE(Bar().sliderDragging);
    g_leftHeld = true;
    MoveTo(track.right + 40, 200);  // no height test while dragging
    EXPECT_FLOAT_EQ(Bar().pendingUiScale, 2.0f);
    // The bar learns of the release from the button's state at the next move. That move ends the
    // drag and its position is not used, so the value stays at 2.0 although the pointer is at the
    // left end.
    g_leftHeld = false;
    MoveTo(track.left, 200);
    EXPECT_FALSE(Bar().sliderDragging);
    EXPECT_FLOAT_EQ(Bar().pendingUiScale, 2.0f);
}

TEST_F(UiScaleSlider, ApplyInThePanelRescalesAtOnceWithoutTheDialog) {
    OpenPanel();
    PressSlider(UiScaleSliderTrack().right);
    PressApplyInPanel();
    EXPECT_FLOAT_EQ(GetUiScale(), 2.0f);
    EXPECT_FLOAT_EQ(GetAppliedUiScale(), 2.0f);
    EXPECT_TRUE(AreSettingsDirty());
    EXPECT_EQ(Bar().openMenu, -1);
    EXPECT_FALSE(Bar().confirmDialogOpen);
    // The view is measured in UI units: 800 pixels at scale 2 make 400.
    EXPECT_FLOAT_EQ(Bar().viewW, 400);
}

TEST_F(UiScaleSlider, LeavingOptionsWithAnUnappliedScaleAsksOnce) {
    OpenPanel();
    PressSlider(UiScaleSliderTrack().left);  // 0.5
    Press(5, 590);  // outside every menu: the menus close and the dialog opens
    EXPECT_TRUE(Bar().confirmDialogOpen);
    const AreaRect apply = UiScaleDialogApplyButton();
    MoveTo(apply.left + 3, apply.top + 3);
    EXPECT_TRUE(Bar().dialogApplyHover);
    PressAt(apply.left + 3, apply.top + 3, kMouseRight);  // any button
    EXPECT_FALSE(Bar().confirmDialogOpen);
    EXPECT_FLOAT_EQ(GetUiScale(), 0.5f);
    // Halving the scale doubles the view: 800 / 0.5 = 1600 units. From here on the helpers convert
    // with the new scale.
    EXPECT_FLOAT_EQ(Bar().viewW, 1600);

    OpenPanel();
    // The track is asked for afresh, because the change of scale has changed the size of the view.
    PressSlider(UiScaleSliderTrack().right);
    ClickTitle(0);  // another title: the Options menu is left without the dialog check
    ClickTitle(0);  // closing Drevin does not ask either
    EXPECT_FALSE(Bar().confirmDialogOpen);
    OpenPanel();
    PressSlider(UiScaleSliderTrack().right);
    MoveTo(Bar().titles[1].x + 3, 5);  // moving onto another title leaves Options: it asks
    EXPECT_TRUE(Bar().confirmDialogOpen);
    Press(3, 300);  // anywhere but Apply discards
    EXPECT_FALSE(Bar().confirmDialogOpen);
    EXPECT_FLOAT_EQ(GetUiScale(), 0.5f);
    // Discarding also puts the pending value back to the scale in force, so no unapplied change is
    // left over.
    EXPECT_FLOAT_EQ(Bar().pendingUiScale, 0.5f);
}
