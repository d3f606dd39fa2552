// Applying, capturing, saving and autosaving the settings.
#include <algorithm>

#include "state/game_options.h"
#include "state/ui_scale.h"
#include "state/window_families.h"
#include "support/settings_test_env.h"
#include "ui/window_stack.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/calendar_window.h"
#include "ui/windows/character_window.h"
#include "ui/windows/crafting_window.h"
#include "ui/windows/custom_trade_window.h"
#include "ui/windows/identification_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/party_window.h"
#include "ui/windows/pets_window.h"
#include "ui/windows/pickup_inventory_window.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/stats_window.h"
#include "ui/windows/text_log_window.h"
#include "ui/windows/world_view_window.h"
#include "world/font_settings.h"

namespace {

using SettingsApply = SettingsTestEnv;

// A larger index lies nearer the top. A window that is not in the order gives the order's size,
// which would look like the topmost place in a comparison.
int StackIndex(WindowId windowId) {
    const auto order = GetWindowZOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), windowId) - order.begin());
}

TEST_F(SettingsApply, WindowsOpenInTheirOrderSoTheLaterLieOnTop) {
    SettingsRecord s = DefaultSettings();
    // Opened in the file order Skills, Stats, Inventory; applied in the order
    // Skills, Inventory, ..., Stats.
    s.windowOpen[kSkillsSettingsWindow] = 1;
    s.windowOpen[kStatsSettingsWindow] = 1;
    s.windowOpen[kInventorySettingsWindow] = 1;
    s.windowOpen[kBankAccountSettingsWindow] = 1;
    // Start from the opposite stacking.
    RaiseWindow(kStatsWindow);
    RaiseWindow(kInventoryWindow);
    RaiseWindow(kSkillsWindow);
    ApplySettings(s);
    EXPECT_TRUE(IsSkillsWindowOpen());
    EXPECT_TRUE(IsStatsWindowOpen());
    EXPECT_TRUE(IsInventoryWindowOpen());
    EXPECT_FALSE(IsBankAccountWindowOpen()) << "the bank account window never opens from the file";
    EXPECT_FALSE(IsMapWindowOpen());
    // The raises before the call left Stats lowest of the three and Skills highest, so both
    // comparisons hold only if ApplySettings restacks the windows.
    EXPECT_LT(StackIndex(kSkillsWindow), StackIndex(kInventoryWindow));
    EXPECT_LT(StackIndex(kInventoryWindow), StackIndex(kStatsWindow));
    // The stored record still has the bank account window marked open although the live window
    // stayed closed. Applying a record does not rewrite that entry.
    EXPECT_EQ(GetSettings(), s);
}

TEST_F(SettingsApply, PositionsAndClosingOfEveryWindow) {
    // These three are opened first so that the checks at the end see them being closed, and not
    // merely a state they started in.
    SetIdentificationWindowOpen(true);
    SetShopBuyWindowOpen(true);
    OpenSpecificSkillWindow(3, 99);
    SettingsRecord s = DefaultSettings();
    // Each index gets a pair of its own, for example {30, 103} for index 3, so a window that takes
    // another's entry, or swaps x and y, is caught.
    for (int w = 0; w < kSettingsWindowPositionCount; ++w) s.windowPosition[w] = {10 * w, 100 + w};
    ApplySettings(s);

    // Pairs the getter of a live window with that window's index in the record. A window without a
    // row here goes unchecked.
    struct Expect {
        WindowRect (*rect)();
        int setting;
    } windows[] = {
        {GetWorldViewWindowRect, kPlaySettingsWindow},
        {GetSkillsWindowRect, kSkillsSettingsWindow},
        {GetInventoryWindowRect, kInventorySettingsWindow},
        {GetCharacterWindowRect, kCharacterSettingsWindow},
        {GetMapWindowRect, kMapSettingsWindow},
        {GetStatsWindowRect, kStatsSettingsWindow},
        {GetTextLogWindowRect, kTextLogSettingsWindow},
        {GetCalendarWindowRect, kCalendarSettingsWindow},
        {GetBankAccountWindowRect, kBankAccountSettingsWindow},
        {GetPartyWindowRect, kPartySettingsWindow},
        {GetPetsWindowRect, kPetsSettingsWindow},
        {GetSpecificSkillWindowRect, kSpecificSkillSettingsWindow},
        {GetIdentificationWindowRect, kIdentificationSettingsWindow},
        {GetPickupInventoryWindowRect, kPickupInventorySettingsWindow},
        {GetShopBuyWindowRect, kShopBuySettingsWindow},
        {GetShopSellWindowRect, kShopSellSettingsWindow},
        {GetCustomTradeWindowRect, kCustomTradeSettingsWindow},
    };
    for (const Expect& e : windows) {
        WindowRect r = e.rect();
        EXPECT_FLOAT_EQ(r.x, 10.0f * e.setting) << e.setting;
        EXPECT_FLOAT_EQ(r.y, 100.0f + e.setting) << e.setting;
    }
    EXPECT_FALSE(IsSpecificSkillWindowOpen());
    EXPECT_FALSE(IsIdentificationWindowOpen());
    EXPECT_FALSE(IsShopBuyWindowOpen());
}

TEST_F(SettingsApply, OptionsFontsAndScaleReachTheLiveState) {
    SettingsRecord s = DefaultSettings();
    s.soundLevel = 8;
    s.musicLevel = 0;
    // With all options at 0 and just two set to 1, a flag that lands in the wrong field shows up
    // either as a missing 1 or as a 1 too many.
    s.options.fill(0);
    s.options[kOptionLogText] = 1;
    s.options[kOptionSnapCorners] = 1;
    s.uiScale = 7.5f;
    // The fonts are in the order screen, menu, window, message, name, bubble. The 0 and the 12 are
    // out of range and come out as 1 and 5; the other four pass unchanged.
    s.fonts = {9, 0, 2, 12, 7, 1};
    // The steps are for window, message, name and bubble text. The 4 and the 9 both end as 2,
    // while the message text keeps its 3, which the window text would not accept.
    s.fontSizeSteps = {4, 3, 0, 9};
    ApplySettings(s);

    const GameOptions& o = GetGameOptions();
    EXPECT_EQ(o.soundLevel, 8);
    EXPECT_EQ(o.musicLevel, 0);
    EXPECT_EQ(o.logText, 1);
    EXPECT_EQ(o.snapCorners, 1);
    EXPECT_EQ(o.onScreenFeedback, 0);
    EXPECT_EQ(o.pathMovement, 0);
    EXPECT_FLOAT_EQ(GetUiScale(), 2.0f);
    EXPECT_EQ(GetScreenFontChoice(), 9);
    EXPECT_EQ(GetMenuFontChoice(), 1);     // out of range: the role's default
    EXPECT_EQ(GetWindowFontChoice(), 2);
    EXPECT_EQ(GetMessageFontChoice(), 5);  // out of range: the role's default
    EXPECT_EQ(GetNameFontChoice(), 7);
    EXPECT_EQ(GetBubbleFontChoice(), 1);
    EXPECT_EQ(GetWindowFontSizeStep(), 2);  // the window text takes 0 to 2 only
    EXPECT_EQ(GetMessageFontSizeStep(), 3);
    EXPECT_EQ(GetNameFontSizeStep(), 0);
    EXPECT_EQ(GetBubbleFontSizeStep(), 2);
}

// Before any file is read the live options hold the file's defaults.
TEST_F(SettingsApply, LiveOptionsStartWithTheFileDefaults) {
    // A new object is used, not the live options, which other code may already have changed.
    const GameOptions fresh{};
    const SettingsRecord defaults = DefaultSettings();
    EXPECT_EQ(fresh.soundLevel, defaults.soundLevel);
    EXPECT_EQ(fresh.musicLevel, defaults.musicLevel);
    // The table holds pointers to members, and its entry o has to name the field that belongs to
    // option o of the record. Reordering one side alone breaks this check wherever the defaults
    // differ.
    for (int o = 0; o < kSettingsOptionCount; ++o) EXPECT_EQ(fresh.*kGameOptionFlags[o], defaults.options[o]) << o;
}

TEST_F(SettingsApply, ApplyingTheGlobalRecordItselfIsSafe) {
    SettingsRecord s = DefaultSettings();
    s.windowOpen[kMapSettingsWindow] = 1;
    ApplySettings(s);
    // Here the argument can be the very record that ApplySettings stores into, so nothing in it
    // may be cleared before it has been read.
    ApplySettings(GetSettings());
    EXPECT_TRUE(IsMapWindowOpen());
    EXPECT_EQ(GetSettings(), s);
}

TEST_F(SettingsApply, UiScaleIsClamped) {
    SetUiScale(3.0f);
    EXPECT_FLOAT_EQ(GetUiScale(), 2.0f);
    SetUiScale(0.25f);
    EXPECT_FLOAT_EQ(GetUiScale(), 0.5f);
    SetUiScale(1.3f);
    EXPECT_FLOAT_EQ(GetUiScale(), 1.3f);
    // Comparisons with NaN are false, so a plain clamp would let it through. The setter has to
    // leave the scale alone instead, and the 1.3 set just before shows that it did.
    SetUiScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(GetUiScale(), 1.3f);
}

TEST_F(SettingsApply, CaptureOnTheGameScreenTakesTheWindowsTruncatedTowardZero) {
    SetScreenMode(kScreenGame);
    ApplySettings(DefaultSettings());
    SetWorldViewWindowPosition(5.99f, 22.5f);
    // Negative values show the direction of the rounding: -7.8 is captured as -7, where rounding
    // down would give -8, and the -0.5 below becomes 0 instead of -1.
    SetSkillsWindowPosition(100.9f, -7.8f);
    SetSkillsWindowOpen(true);
    SetBankAccountWindowOpen(true);
    SetShopSellWindowPosition(-0.5f, 33.3f);
    GetGameOptions().namesOn = 0;
    SetUiScale(1.5f);
    SetBubbleFont(8);

    SettingsRecord s = CaptureSettings();
    EXPECT_EQ(s.windowPosition[kPlaySettingsWindow], (WindowPosition{5, 22}));
    EXPECT_EQ(s.windowOpen[kPlaySettingsWindow], 1);
    EXPECT_EQ(s.windowPosition[kSkillsSettingsWindow], (WindowPosition{100, -7}));
    EXPECT_EQ(s.windowOpen[kSkillsSettingsWindow], 1);
    EXPECT_EQ(s.windowOpen[kBankAccountSettingsWindow], 1) << "written open, though it never opens from the file";
    EXPECT_EQ(s.windowPosition[kShopSellSettingsWindow], (WindowPosition{0, 33}));
    EXPECT_EQ(s.options[kOptionNamesOn], 0);
    EXPECT_FLOAT_EQ(s.uiScale, 1.5f);
    // The font of the speech bubbles is stored under the chat font's index.
    EXPECT_EQ(s.fonts[kChatFontSetting], 8);
    EXPECT_EQ(s.version, "48.03");
}

TEST_F(SettingsApply, SavingOffTheGameScreenKeepsTheWindowsOfTheLastGame) {
    ASSERT_TRUE(LoadSettings());
    SettingsRecord last = DefaultSettings();
    // Differs from the version that a save writes, so the 48.03 expected at the end cannot have
    // been carried over from this record.
    last.version = "40.00";
    last.windowOpen[kMapSettingsWindow] = 1;
    last.windowPosition[kMapSettingsWindow] = {300, 200};
    last.windowOpen[kHealthBarsSettingsWindow] = 1;
    ApplySettings(last);

    SetScreenMode(kScreenLogin);
    // The live map window now disagrees with the record in both state and place. Off the game
    // screen these values must not reach the file, while the sound level and the scale set below
    // must.
    SetMapWindowOpen(false);
    SetMapWindowPosition(1, 1);
    GetGameOptions().soundLevel = 1;
    SetUiScale(0.7f);
    SaveSettings();

    SettingsRecord saved = ReadConfigFile(MainConfig());
    EXPECT_EQ(saved.windowOpen[kMapSettingsWindow], 1);
    EXPECT_EQ(saved.windowPosition[kMapSettingsWindow], (WindowPosition{300, 200}));
    EXPECT_EQ(saved.windowOpen[kHealthBarsSettingsWindow], 1);
    EXPECT_EQ(saved.soundLevel, 1);
    EXPECT_FLOAT_EQ(saved.uiScale, 0.7f);
    EXPECT_EQ(saved.version, "48.03");
    // The save also updates the record in memory, so it equals what is read back from the file.
    EXPECT_EQ(GetSettings(), saved);
}

TEST_F(SettingsApply, ABurstOfChangesIsSavedOnceTenSecondsAfterTheLast) {
    ASSERT_TRUE(LoadSettings());
    // With the file gone, its existence later on means that an autosave wrote it.
    std::filesystem::remove(MainConfig());

    // Ticks first and then moves the clock, so tickFor(2) ticks at 0, 0.5, 1 and 1.5 s and ends at
    // 2 s without a tick there. Half seconds are exact in binary, so the loop adds up no rounding
    // error.
    auto tickFor = [this](double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            AutosaveSettingsTick();
            AdvanceSeconds(0.5);
        }
    };
    GetGameOptions().soundLevel = 1;
    MarkSettingsChanged();
    tickFor(2);
    GetGameOptions().soundLevel = 2;
    MarkSettingsChanged();
    tickFor(3);
    GetGameOptions().soundLevel = 3;
    MarkSettingsChanged();  // the last change, at 5 s
    tickFor(9.5);
    // The last tick inside tickFor came 9 s after the change, so the one at 9.5 s has to be made
    // separately.
    AutosaveSettingsTick();  // 9.5 s after the last change
    // The clock stands at 14.5 s, well over 10 s after the first two changes at 0 and 2 s. That
    // there is still no file shows that each change starts the wait again.
    EXPECT_FALSE(std::filesystem::exists(MainConfig()));
    AdvanceSeconds(0.5);
    AutosaveSettingsTick();  // exactly 10 s
    EXPECT_TRUE(std::filesystem::exists(MainConfig()));
    EXPECT_FALSE(AreSettingsDirty());

    std::filesystem::remove(MainConfig());
    tickFor(60);
    EXPECT_FALSE(std::filesystem::exists(MainConfig())) << "one write only";
}

TEST_F(SettingsApply, FailedSaveClearsTheDirtyFlag) {
    ASSERT_TRUE(LoadSettings());
    std::filesystem::remove(MainConfig());
    // Turns the file's path into a folder, which cannot be opened for writing. The folder inside
    // keeps it from being empty, so a plain remove or a rename over it fails as well.
    std::filesystem::create_directories(MainConfig() + "/blocked");
    GetGameOptions().namesOn = 0;
    MarkSettingsChanged();
    AdvanceSeconds(10);
    testing::internal::CaptureStderr();
    AutosaveSettingsTick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to write config file: " + MainConfig() + "\n");
    // With the flag cleared, later ticks do not try the failed write again; the next attempt needs
    // another MarkSettingsChanged.
    EXPECT_FALSE(AreSettingsDirty());
}

TEST_F(SettingsApply, LoadAppliesTheFile) {
    std::filesystem::create_directories(DefaultFolder());
    // The lines end in CR LF, and a CR left on the value would keep OPEN from being recognised.
    // Three keys are enough for the load to succeed.
    WriteWholeFile(MainConfig(), "SKILLS_WINDOW=OPEN\r\nOPTION_ON_SCREEN_FEEDBACK=0\r\nOPTION_UI_SCALE=0.8\r\n");
    ASSERT_TRUE(LoadSettings());
    EXPECT_TRUE(IsSkillsWindowOpen());
    EXPECT_EQ(GetGameOptions().onScreenFeedback, 0);
    EXPECT_FLOAT_EQ(GetUiScale(), 0.8f);
    EXPECT_EQ(GetSettings().windowOpen[kSkillsSettingsWindow], 1);
}

}  // namespace
