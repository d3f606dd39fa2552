// The key table of config.cfg, in the order the file is written.
#include "state/settings_keys.h"

// Eighteen windows have a position key, while the open flags below list only twelve values.
const std::array<const char*, kSettingsWindowPositionCount> kSettingsWindowKeys = {
    "PLAY_WINDOW",
    "SKILLS_WINDOW",
    "INVENTORY_WINDOW",
    "CHARACTER_WINDOW",
    "MAP_WINDOW",
    "STATS_WINDOW",
    "TEXT_LOG_WINDOW",
    "CALENDAR_WINDOW",
    "BANK_ACCOUNT_WINDOW",
    "PARTY_WINDOW",
    "PETS_WINDOW",
    "HEALTH_BARS_WINDOW",
    "SPECIFIC_SKILL_WINDOW",
    "IDENTIFICATION_WINDOW",
    "PICKUP_INVENTORY_WINDOW",
    "SHOP_BUY_WINDOW",
    "SHOP_SELL_WINDOW",
    "CUSTOM_TRADE_WINDOW",
};

// Only the play window (the world view) starts open.
const std::array<uint8_t, kSettingsWindowFlagCount> kDefaultWindowOpen = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Position ties a key to its option, so inserting one in the middle shifts every later key against
// its value.
const std::array<const char*, kSettingsOptionCount> kSettingsOptionKeys = {
    "OPTION_MUSIC_IN_BACKGROUND",
    "OPTION_SOUND_IN_BACKGROUND",
    "OPTION_PATH_MOVEMENT",
    "OPTION_LOG_TEXT",
    "OPTION_LOG_TEXT_SPLIT_PER_CHARACTER",
    "OPTION_KEYPAD_CONTROL",
    "OPTION_CLEAR_TEXT",
    "OPTION_BACKGROUND_NOTIFICATIONS",
    "OPTION_COLOR_OWN_NAME",
    "OPTION_NAMES_ON",
    "OPTION_ON_SCREEN_FEEDBACK",
    "OPTION_HOTKEYS",
    "OPTION_SNAP_ENABLED",
    "OPTION_SNAP_H",
    "OPTION_SNAP_V",
    "OPTION_SNAP_CORNERS",
};

const std::array<const char*, kSettingsHotkeyCount> kSettingsHotkeyKeys = {
    "HOTKEY_INVENTORY",
    "HOTKEY_SKILLS",
    "HOTKEY_MAP",
    "HOTKEY_STATS",
    "HOTKEY_TEXT_LOG",
    "HOTKEY_CALENDAR",
    "HOTKEY_CHARACTER",
    "HOTKEY_BANK_ACCOUNT",
    "HOTKEY_PARTY",
    "HOTKEY_PETS",
    "HOTKEY_HEALTH_BARS",
    "HOTKEY_GET",
    "HOTKEY_GET_ALL",
    "HOTKEY_BUY",
    "HOTKEY_SELL",
    "HOTKEY_IDENTIFY",
    "HOTKEY_REPAIR",
    "HOTKEY_TRADE",
};

// Pairs by index with kSettingsHotkeyKeys: the seventh entry, H, belongs to HOTKEY_CHARACTER. All
// eighteen letters differ, so no two actions share a default.
const std::array<HotkeySetting, kSettingsHotkeyCount> kDefaultHotkeys = {{
    {'I', kHotkeyControl},
    {'K', kHotkeyControl},
    {'M', kHotkeyControl},
    {'T', kHotkeyControl},
    {'L', kHotkeyControl},
    {'C', kHotkeyControl},
    {'H', kHotkeyControl},
    {'N', kHotkeyControl},
    {'P', kHotkeyControl},
    {'E', kHotkeyControl},
    {'J', kHotkeyControl},
    {'G', kHotkeyControl},
    {'A', kHotkeyControl},
    {'B', kHotkeyControl},
    {'S', kHotkeyControl},
    {'D', kHotkeyControl},
    {'R', kHotkeyControl},
    {'U', kHotkeyControl},
}};

const std::array<const char*, kSettingsFontCount> kSettingsFontKeys = {
    "LOGIN_WINDOW_FONT", "MENU_BAR_FONT", "UI_FONT", "FEEDBACK_FONT", "CREATURE_FONT", "CHAT_FONT",
};

// Same order as kSettingsFontKeys, though the names differ: CREATURE_FONT gets kDefaultNameFont
// and CHAT_FONT gets kDefaultBubbleFont.
const std::array<uint8_t, kSettingsFontCount> kDefaultFonts = {
    kDefaultScreenFont, kDefaultMenuFont, kDefaultWindowFont, kDefaultMessageFont, kDefaultNameFont, kDefaultBubbleFont,
};

// The login window and the menu bar have no size key, so indexes differ from the font table: UI is
// 0 here and 2 there.
const std::array<const char*, kSettingsFontSizeStepCount> kSettingsFontSizeKeys = {
    "UI_FONT_SIZE", "FEEDBACK_FONT_SIZE", "CREATURE_FONT_SIZE", "CHAT_FONT_SIZE",
};

// The globals of settings_in_force.cpp are initialised by this call, so the tables copied here
// should stay constants; one filled at run time might still be zero at that moment.
SettingsRecord DefaultSettings() {
    SettingsRecord record;
    record.version = kClientVersionText;
    record.useOptionalPath = 0;
    record.windowOpen = kDefaultWindowOpen;
    record.windowPosition.fill(kDefaultWindowPosition);
    record.soundLevel = kDefaultSoundLevel;
    record.musicLevel = kDefaultMusicLevel;
    record.options = kDefaultOptions;
    record.uiScale = kDefaultUiScale;
    record.hotkeys = kDefaultHotkeys;
    record.fonts = kDefaultFonts;
    record.fontSizeSteps.fill(kDefaultFontSizeStep);
    return record;
}

// Gives the letter's place in the alphabet, regardless of case: 'C' and 'c' both give 2, 'Z' gives
// 25. Digits, 0 and bytes above 127 fall outside both ranges and give -1, which callers must check
// before using the result as an index.
int HotkeyLetterToKey(uint8_t letter) {
    const char c = static_cast<char>(letter);
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    return -1;
}
