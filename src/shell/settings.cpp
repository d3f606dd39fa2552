/*
 * Hands out one empty record; loading reports success, and saving or applying changes nothing.
 */
#include "shell/settings.h"
struct SettingsRecord {};
namespace {
SettingsRecord g_settings;
}
bool LoadSettings() { return true; }
void SaveSettings() {}
void MarkSettingsChanged() {}
void AutosaveSettingsTick() {}
const SettingsRecord& GetSettings() { return g_settings; }
void ApplySettings(const SettingsRecord&) {}
