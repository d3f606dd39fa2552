#pragma once
// The key names of config.cfg and the default of each value.
#include <array>
#include <cstdint>

#include "data/font_defaults.h"
#include "shell/base/client_version.h"
#include "state/settings_record.h"

inline constexpr uint8_t kDefaultSoundLevel = 5;
inline constexpr uint8_t kDefaultMusicLevel = 5;
inline constexpr float kDefaultUiScale = 1.0f;
inline constexpr float kMinUiScale = 0.5f;
inline constexpr float kMaxUiScale = 2.0f;
inline constexpr uint8_t kMaxFontChoice = kFontCount;
inline constexpr WindowPosition kDefaultWindowPosition{0, 22};

// Key prefix of each window: "<prefix>=" holds the open flag (first 12 only),
// "<prefix>_POSITION=" the position.
extern const std::array<const char*, kSettingsWindowPositionCount> kSettingsWindowKeys;
extern const std::array<uint8_t, kSettingsWindowFlagCount> kDefaultWindowOpen;

extern const std::array<const char*, kSettingsOptionCount> kSettingsOptionKeys;
inline constexpr std::array<uint8_t, kSettingsOptionCount> kDefaultOptions = {
    0,  // music in background
    0,  // sound in background
    1,  // path movement
    0,  // log text
    1,  // log text split per character
    0,  // keypad control
    0,  // clear text
    0,  // background notifications
    1,  // colour own name
    1,  // names on
    1,  // on-screen feedback
    1,  // hotkeys
    0,  // snap enabled
    1,  // snap horizontally
    1,  // snap vertically
    1,  // snap corners
};

extern const std::array<const char*, kSettingsHotkeyCount> kSettingsHotkeyKeys;
extern const std::array<HotkeySetting, kSettingsHotkeyCount> kDefaultHotkeys;

extern const std::array<const char*, kSettingsFontCount> kSettingsFontKeys;
extern const std::array<uint8_t, kSettingsFontCount> kDefaultFonts;
extern const std::array<const char*, kSettingsFontSizeStepCount> kSettingsFontSizeKeys;

// Every value at its default.
SettingsRecord DefaultSettings();

// The letter of a hotkey setting as a key code: A to Z (either case) give
// the key codes 0 to 25; anything else -1.
int HotkeyLetterToKey(uint8_t letter);
