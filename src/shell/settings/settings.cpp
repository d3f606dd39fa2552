#include "shell/settings/settings.h"

#include <cmath>
#include <iostream>

#include "shell/base/screen_mode.h"
#include "shell/logs/file_clocks.h"
#include "shell/settings/game_options.h"
#include "shell/settings/settings_file.h"
#include "shell/settings/settings_keys.h"
#include "shell/settings/ui_scale.h"
#include "shell/settings/user_folder.h"
#include "ui/window_family.h"
#include "ui/windows/crafting_window.h"
#include "world/font_settings.h"
#include "world/world_view_window.h"

namespace {
SettingsRecord g_settings = DefaultSettings();
bool g_dirty = false;
int64_t g_lastChangeNs = 0;

constexpr double kAutosaveDelaySeconds = 10.0;

// The windows that have both a place and an open flag, in the order the
// apply step opens them (each window that opens goes on top).
struct FlaggedWindow {
    int setting;
    void (*setPosition)(float, float);
    void (*setOpen)(bool);
    bool (*isOpen)();
    WindowRect (*rect)();
};
const FlaggedWindow kFlaggedWindows[] = {
    {kSkillsSettingsWindow, SetSkillsWindowPosition, SetSkillsWindowOpen, IsSkillsWindowOpen, GetSkillsWindowRect},
    {kInventorySettingsWindow, SetInventoryWindowPosition, SetInventoryWindowOpen, IsInventoryWindowOpen, GetInventoryWindowRect},
    {kBankAccountSettingsWindow, SetBankAccountWindowPosition, SetBankAccountWindowOpen, IsBankAccountWindowOpen, GetBankAccountWindowRect},
    {kCharacterSettingsWindow, SetCharacterWindowPosition, SetCharacterWindowOpen, IsCharacterWindowOpen, GetCharacterWindowRect},
    {kMapSettingsWindow, SetMapWindowPosition, SetMapWindowOpen, IsMapWindowOpen, GetMapWindowRect},
    {kCalendarSettingsWindow, SetCalendarWindowPosition, SetCalendarWindowOpen, IsCalendarWindowOpen, GetCalendarWindowRect},
    {kPetsSettingsWindow, SetPetsWindowPosition, SetPetsWindowOpen, IsPetsWindowOpen, GetPetsWindowRect},
    {kPartySettingsWindow, SetPartyWindowPosition, SetPartyWindowOpen, IsPartyWindowOpen, GetPartyWindowRect},
    {kTextLogSettingsWindow, SetTextLogWindowPosition, SetTextLogWindowOpen, IsTextLogWindowOpen, GetTextLogWindowRect},
    {kStatsSettingsWindow, SetStatsWindowPosition, SetStatsWindowOpen, IsStatsWindowOpen, GetStatsWindowRect},
};

// Windows whose place is kept but that always start closed.
struct PlacedWindow {
    int setting;
    void (*setPosition)(float, float);
    void (*close)();
    WindowRect (*rect)();
};
const PlacedWindow kPlacedWindows[] = {
    {kSpecificSkillSettingsWindow, SetSpecificSkillWindowPosition, CloseSpecificSkillWindow, GetSpecificSkillWindowRect},
    {kIdentificationSettingsWindow, SetIdentificationWindowPosition, [] { SetIdentificationWindowOpen(false); }, GetIdentificationWindowRect},
    {kPickupInventorySettingsWindow, SetPickupInventoryWindowPosition, [] { SetPickupInventoryWindowOpen(false); }, GetPickupInventoryWindowRect},
    {kShopBuySettingsWindow, SetShopBuyWindowPosition, [] { SetShopBuyWindowOpen(false); }, GetShopBuyWindowRect},
    {kShopSellSettingsWindow, SetShopSellWindowPosition, [] { SetShopSellWindowOpen(false); }, GetShopSellWindowRect},
    {kCustomTradeSettingsWindow, SetCustomTradeWindowPosition, [] { SetCustomTradeWindowOpen(false); }, GetCustomTradeWindowRect},
};

void ApplyFonts(const SettingsRecord& s) {
    SetScreenFont(s.fonts[kLoginWindowFontSetting]);
    SetMenuFont(s.fonts[kMenuBarFontSetting]);
    SetWindowFont(s.fonts[kUiFontSetting]);
    SetMessageFont(s.fonts[kFeedbackFontSetting]);
    SetNameFont(s.fonts[kCreatureFontSetting]);
    SetBubbleFont(s.fonts[kChatFontSetting]);
    SetWindowFontSizeStep(s.fontSizeSteps[0]);
    SetMessageFontSizeStep(s.fontSizeSteps[1]);
    SetNameFontSizeStep(s.fontSizeSteps[2]);
    SetBubbleFontSizeStep(s.fontSizeSteps[3]);
}

void ApplyWindows(const SettingsRecord& s) {
    auto x = [&s](int w) { return static_cast<float>(s.windowPosition[w].x); };
    auto y = [&s](int w) { return static_cast<float>(s.windowPosition[w].y); };
    SetWorldViewWindowPosition(x(kPlaySettingsWindow), y(kPlaySettingsWindow));
    for (const FlaggedWindow& window : kFlaggedWindows) {
        window.setPosition(x(window.setting), y(window.setting));
        // The bank account window needs the banker: it never opens from the file.
        bool open = window.setting != kBankAccountSettingsWindow && s.windowOpen[window.setting] != 0;
        window.setOpen(open);
    }
    for (const PlacedWindow& window : kPlacedWindows) {
        window.setPosition(x(window.setting), y(window.setting));
        window.close();
    }
}

// Window coordinates are kept as whole numbers, truncated toward zero; values
// beyond the 32-bit range (never a real place) are held at its ends.
int32_t WholeCoordinate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

WindowPosition TopLeft(const WindowRect& rect) { return {WholeCoordinate(rect.x), WholeCoordinate(rect.y)}; }

void CaptureWindows(SettingsRecord& s) {
    s.windowOpen[kPlaySettingsWindow] = 1;
    s.windowPosition[kPlaySettingsWindow] = TopLeft(GetWorldViewWindowRect());
    for (const FlaggedWindow& window : kFlaggedWindows) {
        s.windowOpen[window.setting] = window.isOpen() ? 1 : 0;
        s.windowPosition[window.setting] = TopLeft(window.rect());
    }
    for (const PlacedWindow& window : kPlacedWindows) s.windowPosition[window.setting] = TopLeft(window.rect());
}

std::string ConfigPath() {
    const std::string folder = GetDataFolder();
    return folder.empty() ? std::string() : JoinPath(folder, kConfigFileName);
}
}  // namespace

const SettingsRecord& GetSettings() { return g_settings; }

void ApplySettings(const SettingsRecord& settings) {
    ApplyFonts(settings);

    GameOptions& options = GetGameOptions();
    options.soundLevel = settings.soundLevel;
    options.musicLevel = settings.musicLevel;
    for (int o = 0; o < kSettingsOptionCount; ++o) options.*kGameOptionFlags[o] = settings.options[o];

    SetUiScale(settings.uiScale);  // clamps; the windows are rescaled by their owner
    ApplyWindows(settings);

    if (&settings != &g_settings) g_settings = settings;
}

SettingsRecord CaptureSettings() {
    SettingsRecord s = g_settings;
    s.version = kClientVersionText;

    const GameOptions& options = GetGameOptions();
    s.soundLevel = options.soundLevel;
    s.musicLevel = options.musicLevel;
    for (int o = 0; o < kSettingsOptionCount; ++o) s.options[o] = options.*kGameOptionFlags[o];
    s.uiScale = GetUiScale();

    if (GetScreenMode() == kScreenGame) CaptureWindows(s);

    s.fonts = {GetScreenFontChoice(), GetMenuFontChoice(), GetWindowFontChoice(),
               GetMessageFontChoice(), GetNameFontChoice(), GetBubbleFontChoice()};
    s.fontSizeSteps = {GetWindowFontSizeStep(), GetMessageFontSizeStep(), GetNameFontSizeStep(),
                       GetBubbleFontSizeStep()};
    return s;
}

bool LoadSettings() {
    const std::string path = ConfigPath();
    if (path.empty()) return false;  // GetDataFolder has named the folder
    ApplySettings(ReadConfigFile(path));
    return true;
}

void SaveSettings() {
    g_settings = CaptureSettings();
    const std::string path = ConfigPath();
    if (path.empty()) {
        std::cerr << "Failed to write config file: config.cfg" << std::endl;
    } else {
        WriteConfigFile(path, g_settings);
    }
    g_dirty = false;  // also after a failed write: the next change tries again
}

void MarkSettingsChanged() {
    g_dirty = true;
    g_lastChangeNs = SteadyNowNs();
}

void AutosaveSettingsTick() {
    if (!g_dirty) return;
    double elapsedSeconds = static_cast<double>(SteadyNowNs() - g_lastChangeNs) / 1e9;
    if (elapsedSeconds >= kAutosaveDelaySeconds) SaveSettings();
}

bool AreSettingsDirty() { return g_dirty; }

void ResetSettingsState() {
    g_settings = DefaultSettings();
    g_dirty = false;
    g_lastChangeNs = 0;
    GetGameOptions() = GameOptions{};
    SetUiScale(kDefaultUiScale);
}
