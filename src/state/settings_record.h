#pragma once
// The settings snapshot kept in config.cfg: one value type, copied whole.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSettingsWindowFlagCount = 12;      // windows with an open flag and a position
inline constexpr int kSettingsWindowPositionCount = 18;  // those 12, then 6 position-only windows
inline constexpr int kSettingsOptionCount = 16;
inline constexpr int kSettingsHotkeyCount = 18;
inline constexpr int kSettingsFontCount = 6;
inline constexpr int kSettingsFontSizeStepCount = 4;

// Indices of windowOpen and windowPosition, in the file's order.
enum SettingsWindow : int {
    kPlaySettingsWindow = 0,
    kSkillsSettingsWindow,
    kInventorySettingsWindow,
    kCharacterSettingsWindow,
    kMapSettingsWindow,
    kStatsSettingsWindow,
    kTextLogSettingsWindow,
    kCalendarSettingsWindow,
    kBankAccountSettingsWindow,
    kPartySettingsWindow,
    kPetsSettingsWindow,
    kHealthBarsSettingsWindow,
    // Position only:
    kSpecificSkillSettingsWindow,
    kIdentificationSettingsWindow,
    kPickupInventorySettingsWindow,
    kShopBuySettingsWindow,
    kShopSellSettingsWindow,
    kCustomTradeSettingsWindow,
};

// Indices of options, in the file's order.
enum SettingsOption : int {
    kOptionMusicInBackground = 0,
    kOptionSoundInBackground,
    kOptionPathMovement,
    kOptionLogText,
    kOptionLogTextSplitPerCharacter,
    kOptionKeypadControl,
    kOptionClearText,
    kOptionBackgroundNotifications,
    kOptionColorOwnName,
    kOptionNamesOn,
    kOptionOnScreenFeedback,
    kOptionHotkeys,
    kOptionSnapEnabled,
    kOptionSnapH,
    kOptionSnapV,
    kOptionSnapCorners,
};

// Indices of hotkeys, in the file's order: 11 window toggles, then 7 actions.
enum SettingsHotkey : int {
    kHotkeyInventory = 0,
    kHotkeySkills,
    kHotkeyMap,
    kHotkeyStats,
    kHotkeyTextLog,
    kHotkeyCalendar,
    kHotkeyCharacter,
    kHotkeyBankAccount,
    kHotkeyParty,
    kHotkeyPets,
    kHotkeyHealthBars,
    kHotkeyGet,
    kHotkeyGetAll,
    kHotkeyBuy,
    kHotkeySell,
    kHotkeyIdentify,
    kHotkeyRepair,
    kHotkeyTrade,
};
inline constexpr int kWindowToggleHotkeyCount = 11;

// Font roles of fonts; the last four also index fontSizeSteps (minus 2).
enum SettingsFont : int {
    kLoginWindowFontSetting = 0,
    kMenuBarFontSetting,
    kUiFontSetting,
    kFeedbackFontSetting,
    kCreatureFontSetting,
    kChatFontSetting,
};

inline constexpr uint8_t kHotkeyNoModifier = 0;
inline constexpr uint8_t kHotkeyControl = 1;
inline constexpr uint8_t kHotkeySystem = 2;  // written as CMD

struct HotkeySetting {
    uint8_t key = 0;       // upper-case letter A to Z for a hotkey that can fire
    uint8_t modifier = 0;  // kHotkeyNoModifier, kHotkeyControl or kHotkeySystem
    bool operator==(const HotkeySetting&) const = default;
};

struct WindowPosition {
    int32_t x = 0;
    int32_t y = 22;
    bool operator==(const WindowPosition&) const = default;
};

struct SettingsRecord {
    std::string version;
    uint8_t useOptionalPath = 0;
    std::string optionalPath;
    std::array<uint8_t, kSettingsWindowFlagCount> windowOpen{};
    std::array<WindowPosition, kSettingsWindowPositionCount> windowPosition{};
    uint8_t soundLevel = 0;
    uint8_t musicLevel = 0;
    std::array<uint8_t, kSettingsOptionCount> options{};
    float uiScale = 1.0f;
    std::array<HotkeySetting, kSettingsHotkeyCount> hotkeys{};
    std::array<uint8_t, kSettingsFontCount> fonts{};
    std::array<uint8_t, kSettingsFontSizeStepCount> fontSizeSteps{};
    bool operator==(const SettingsRecord&) const = default;
};
