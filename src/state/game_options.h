#pragma once
// The live option values, one byte each, named by their settings keys and
// starting at the settings file's defaults. The audio, the windows, the chat
// log and the feedback read them directly; the menu bar changes them and then
// calls MarkSettingsChanged.
#include <array>
#include <cstdint>

#include "state/settings_keys.h"
#include "state/settings_record.h"

struct GameOptions {
    uint8_t soundLevel = kDefaultSoundLevel;  // 0 off to 8 loudest
    uint8_t musicLevel = kDefaultMusicLevel;
    uint8_t musicInBackground = kDefaultOptions[kOptionMusicInBackground];
    uint8_t soundInBackground = kDefaultOptions[kOptionSoundInBackground];
    uint8_t pathMovement = kDefaultOptions[kOptionPathMovement];
    uint8_t logText = kDefaultOptions[kOptionLogText];
    uint8_t logTextSplitPerCharacter = kDefaultOptions[kOptionLogTextSplitPerCharacter];
    uint8_t keypadControl = kDefaultOptions[kOptionKeypadControl];
    uint8_t clearText = kDefaultOptions[kOptionClearText];
    uint8_t backgroundNotifications = kDefaultOptions[kOptionBackgroundNotifications];
    uint8_t colorOwnName = kDefaultOptions[kOptionColorOwnName];
    uint8_t namesOn = kDefaultOptions[kOptionNamesOn];
    uint8_t onScreenFeedback = kDefaultOptions[kOptionOnScreenFeedback];
    uint8_t hotkeys = kDefaultOptions[kOptionHotkeys];
    uint8_t snapEnabled = kDefaultOptions[kOptionSnapEnabled];
    uint8_t snapH = kDefaultOptions[kOptionSnapH];
    uint8_t snapV = kDefaultOptions[kOptionSnapV];
    uint8_t snapCorners = kDefaultOptions[kOptionSnapCorners];
};

// The option flags in the order of SettingsRecord::options.
inline constexpr std::array<uint8_t GameOptions::*, kSettingsOptionCount> kGameOptionFlags = {
    &GameOptions::musicInBackground,
    &GameOptions::soundInBackground,
    &GameOptions::pathMovement,
    &GameOptions::logText,
    &GameOptions::logTextSplitPerCharacter,
    &GameOptions::keypadControl,
    &GameOptions::clearText,
    &GameOptions::backgroundNotifications,
    &GameOptions::colorOwnName,
    &GameOptions::namesOn,
    &GameOptions::onScreenFeedback,
    &GameOptions::hotkeys,
    &GameOptions::snapEnabled,
    &GameOptions::snapH,
    &GameOptions::snapV,
    &GameOptions::snapCorners,
};

GameOptions& GetGameOptions();
