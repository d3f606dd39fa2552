#include "shell/settings/settings.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "shell/base/file_clocks.h"
#include "shell/base/screen_mode.h"
#include "shell/settings/settings_file.h"
#include "shell/settings/settings_merge.h"
#include "shell/settings/user_folder.h"
#include "state/game_options.h"
#include "state/settings_in_force.h"
#include "state/settings_keys.h"
#include "state/ui_scale.h"
#include "state/window_families.h"
#include "ui/windows/world_view_window.h"
#include "world/font_settings.h"

namespace {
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

void ApplySettings(const SettingsRecord& settings) {
    ApplyFonts(settings);

    GameOptions& options = GetGameOptions();
    options.soundLevel = settings.soundLevel;
    options.musicLevel = settings.musicLevel;
    for (int o = 0; o < kSettingsOptionCount; ++o) options.*kGameOptionFlags[o] = settings.options[o];

    SetUiScale(settings.uiScale);  // clamps; the windows are rescaled by their owner
    ApplyWindows(settings);

    SetSettingsInForce(settings);
}

SettingsRecord CaptureSettings() {
    SettingsRecord s = GetSettings();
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
    // As the live state shows the file: a value it cannot take as written (a
    // font size out of its range) is no change of this client's.
    SetSettingsAsStored(CaptureSettings());
    return true;
}

void ApplySettingsToGameWindows() {
    const SettingsRecord applied = GetSettings();
    ApplySettings(applied);
    // What the windows make of the record (the bank account window stays
    // closed, the world view is always open) is no change of this client's
    // either; a window changed since the last save stays a change.
    const SettingsRecord shown = CaptureSettings();
    SettingsRecord stored = GetSettingsAsStored();
    for (int w = 0; w < kSettingsWindowFlagCount; ++w)
        if (stored.windowOpen[w] == applied.windowOpen[w]) stored.windowOpen[w] = shown.windowOpen[w];
    for (int w = 0; w < kSettingsWindowPositionCount; ++w)
        if (stored.windowPosition[w] == applied.windowPosition[w]) stored.windowPosition[w] = shown.windowPosition[w];
    SetSettingsAsStored(stored);
}

void SaveSettings() {
    const SettingsRecord now = CaptureSettings();
    SetSettingsInForce(now);
    ClearSettingsChanged();  // also after a failed write: the next change tries again
    // Only what this client changed since it read the file goes in, over what
    // the file holds now: another client's changes in between stay, and a
    // client that changed nothing leaves the file alone.
    const SettingsRecord& before = GetSettingsAsStored();
    if (!SettingsDiffer(before, now)) return;
    const std::string path = ConfigPath();
    if (path.empty()) {
        std::cerr << "Failed to write config file: config.cfg" << std::endl;
        return;
    }
    // Where no file lies any more (the player removed it) this client's
    // settings go in whole, as a first start writes them.
    std::error_code ec;
    const SettingsRecord onFile = std::filesystem::is_regular_file(path, ec) ? ReadConfigFile(path) : now;
    if (WriteConfigFile(path, MergeSettingsChanges(onFile, before, now))) SetSettingsAsStored(now);
}

void AutosaveSettingsTick() {
    if (!AreSettingsDirty()) return;
    double elapsedSeconds = static_cast<double>(SteadyNowNs() - SettingsChangedAtNs()) / 1e9;
    if (elapsedSeconds >= kAutosaveDelaySeconds) SaveSettings();
}

