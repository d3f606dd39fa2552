#pragma once
// The settings in force: loading config.cfg at start-up, moving a record onto
// the live state and back, saving, and saving by itself 10 s after the last
// change.
#include "shell/settings/settings_record.h"

// Resolves (and creates) the per-user folder, reads config.cfg and applies it.
// False when start-up must end (the data folder cannot be resolved).
bool LoadSettings();

// The last applied or saved snapshot.
const SettingsRecord& GetSettings();

// Puts the record onto the fonts, the options, the UI scale and the windows
// (the order of the windows decides their stacking), then makes it the
// global record. The record may be the global record itself.
void ApplySettings(const SettingsRecord& settings);

// A record of the live state. Window places and open flags are taken only on
// the game screen, where the windows exist.
SettingsRecord CaptureSettings();

// Captures, stores as the global record and writes config.cfg in the data
// folder; the settings count as saved even when the write failed.
void SaveSettings();

// Records that a setting changed now.
void MarkSettingsChanged();

// Once per frame: saves 10 s after the last change.
void AutosaveSettingsTick();

bool AreSettingsDirty();

// Back to the state before the settings were loaded: the defaults applied to
// the options and the UI scale, nothing changed since.
void ResetSettingsState();
