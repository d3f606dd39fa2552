/*
 * Keeps two snapshots, the settings in force and those last stored, beside a dirty flag with the
 * time of the last change. Setting either snapshot leaves the flag alone: callers mark and clear
 * changes themselves.
 */
#include "state/settings_in_force.h"

#include "shell/base/file_clocks.h"
#include "state/game_options.h"
#include "state/settings_keys.h"
#include "state/ui_scale.h"

namespace {
SettingsRecord g_settings = DefaultSettings();
SettingsRecord g_stored = DefaultSettings();
bool g_dirty = false;
int64_t g_lastChangeNs = 0;
}  // namespace

const SettingsRecord& GetSettings() { return g_settings; }

void SetSettingsInForce(const SettingsRecord& settings) {
    // GetSettings returns this very record, so passing it back skips the copy.
    if (&settings != &g_settings) g_settings = settings;
}

const SettingsRecord& GetSettingsAsStored() { return g_stored; }

void SetSettingsAsStored(const SettingsRecord& settings) {
    if (&settings != &g_stored) g_stored = settings;
}

void MarkSettingsChanged() {
    g_dirty = true;
    g_lastChangeNs = SteadyNowNs();
}

bool AreSettingsDirty() { return g_dirty; }

int64_t SettingsChangedAtNs() { return g_lastChangeNs; }

// The change time stays; only the flag ends.
void ClearSettingsChanged() { g_dirty = false; }

void ResetSettingsState() {
    g_settings = DefaultSettings();
    g_stored = DefaultSettings();
    g_dirty = false;
    g_lastChangeNs = 0;
    GetGameOptions() = GameOptions{};
    SetUiScale(kDefaultUiScale);
}
