#pragma once
// What one client changed in its settings, laid over what config.cfg holds
// when it saves: two clients on one settings folder keep each other's
// changes, value by value.
#include "state/settings_record.h"

// True when any value the file keeps, the version aside, differs between
// the two records.
bool SettingsDiffer(const SettingsRecord& before, const SettingsRecord& now);

// The record on file with every value that differs between before and now
// taken from now (each window's flag and place, each option, hotkey and
// font on its own); the version becomes now's, that of the client writing.
SettingsRecord MergeSettingsChanges(const SettingsRecord& onFile, const SettingsRecord& before,
                                    const SettingsRecord& now);
