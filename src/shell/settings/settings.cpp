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
#include "ui/window_families.h"
#include "world/font_settings.h"
#include "world/world_view_window.h"

namespace {
SettingsRecord g_settings = DefaultSettings();
bool g_dirty = false;
int64_t g_lastChangeNs = 0;

constexpr double kAutosaveDelaySeconds = 10.0;

// The windows that have both a place and an open flag, in the order the
// apply step opens them (each window that opens goes on top).
constexpr WindowId kFlaggedWindows[] = {
    kSkillsWindow, kInventoryWindow, kBankAccountWindow, kCharacterWindow, kMapWindow,
    kCalendarWindow, kPetsWindow, kPartyWindow, kTextLogWindow, kStatsWindow,
};

// Windows whose place is kept but that always start closed.
constexpr WindowId kPlacedWindows[] = {
    kSpecificSkillWindow, kIdentificationWindow, kPickupInventoryWindow, kShopBuyWindow, kShopSellWindow,
    kCustomTradeWindow,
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

void PlaceWindow(const SettingsRecord& s, const WindowFamily& window) {
    const WindowPosition& place = s.windowPosition[window.settingsWindow];
    window.setPosition(static_cast<float>(place.x), static_cast<float>(place.y));
}

void ApplyWindows(const SettingsRecord& s) {
    PlaceWindow(s, GetWindowFamily(kWorldViewWindow));
    for (WindowId id : kFlaggedWindows) {
        const WindowFamily& window = GetWindowFamily(id);
        PlaceWindow(s, window);
        // The bank account window needs the banker: it never opens from the file.
        window.setOpen(id != kBankAccountWindow && s.windowOpen[window.settingsWindow] != 0);
    }
    for (WindowId id : kPlacedWindows) {
        const WindowFamily& window = GetWindowFamily(id);
        PlaceWindow(s, window);
        window.setOpen(false);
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
    for (WindowId id : kFlaggedWindows) {
        const WindowFamily& window = GetWindowFamily(id);
        s.windowOpen[window.settingsWindow] = window.isOpen() ? 1 : 0;
        s.windowPosition[window.settingsWindow] = TopLeft(window.getRect());
    }
    for (WindowId id : kPlacedWindows) {
        const WindowFamily& window = GetWindowFamily(id);
        s.windowPosition[window.settingsWindow] = TopLeft(window.getRect());
    }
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
