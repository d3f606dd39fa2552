#pragma once
// The live option values, one byte each, named by their settings keys. The
// audio, the windows, the chat log and the feedback read them directly; the
// menu bar changes them and then calls MarkSettingsChanged.
#include <array>
#include <cstdint>

#include "shell/settings_record.h"

struct GameOptions {
    uint8_t soundLevel = 5;  // 0 off to 8 loudest
    uint8_t musicLevel = 5;
    uint8_t musicInBackground = 0;
    uint8_t soundInBackground = 0;
    uint8_t pathMovement = 1;
    uint8_t logText = 0;
    uint8_t logTextSplitPerCharacter = 1;
    uint8_t keypadControl = 0;
    uint8_t clearText = 0;
    uint8_t backgroundNotifications = 0;
    uint8_t colorOwnName = 1;
    uint8_t namesOn = 1;
    uint8_t onScreenFeedback = 1;
    uint8_t hotkeys = 1;
    uint8_t snapEnabled = 0;
    uint8_t snapH = 1;
    uint8_t snapV = 1;
    uint8_t snapCorners = 1;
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
