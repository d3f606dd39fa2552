#pragma once
// Loading config.cfg at start-up, moving a record onto the live state and
// back, saving, and saving by itself 10 s after the last change. The record
// in force and the change mark live in state/settings_in_force.h.
#include "state/settings_record.h"

// Resolves (and creates) the per-user folder, reads config.cfg and applies it.
// False when start-up must end (the data folder cannot be resolved).
bool LoadSettings();

// Puts the record onto the fonts, the options, the UI scale and the windows
// (the order of the windows decides their stacking), then makes it the
// record in force. The record may be the record in force itself.
void ApplySettings(const SettingsRecord& settings);

// A record of the live state. Window places and open flags are taken only on
// the game screen, where the windows exist.
SettingsRecord CaptureSettings();

// Applies the record in force to the windows the game screen has just laid
// out; what they show of it then counts as read from the file.
void ApplySettingsToGameWindows();

// Captures and stores as the record in force; then writes into config.cfg
// in the data folder what this client changed since it last read or wrote
// the file, over what the file holds at that moment, and nothing when it
// changed nothing. The settings count as saved even when the write failed
// (the changes are written at the next save).
void SaveSettings();

// Once per frame: saves 10 s after the last change.
void AutosaveSettingsTick();
