#pragma once
// The settings snapshot in force (the last one applied or saved) and the
// mark that something changed since, which the autosave follows. The menu
// bar and the windows mark a change; reading, applying and saving the file
// live with the settings file.
#include <cstdint>

#include "state/settings_record.h"

const SettingsRecord& GetSettings();
void SetSettingsInForce(const SettingsRecord& settings);
// Records that a setting changed now.
void MarkSettingsChanged();
bool AreSettingsDirty();
// The steady-clock time of the last change (0 before any).
int64_t SettingsChangedAtNs();
// Nothing waits to be saved any more (also after a failed write: the next
// change tries again).
void ClearSettingsChanged();
// The values as they stood when this client last read config.cfg or wrote
// its changes into it, as its live state showed them: a save writes only
// what differs from these, so that another client's changes to the file in
// between stay.
const SettingsRecord& GetSettingsAsStored();
void SetSettingsAsStored(const SettingsRecord& settings);
// Back to the state before the settings were loaded: the defaults applied to
// the options and the UI scale, nothing changed since.
void ResetSettingsState();
