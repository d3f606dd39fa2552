#pragma once
// Resolves (and creates) the per-user folder, reads config.cfg and applies it.
// False when start-up must end.
bool LoadSettings();
void SaveSettings();
void MarkSettingsChanged();
void AutosaveSettingsTick();
struct SettingsRecord;
const SettingsRecord& GetSettings();
void ApplySettings(const SettingsRecord& settings);
