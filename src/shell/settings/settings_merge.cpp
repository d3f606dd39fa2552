/*
 * Merges three records value by value, taking from now what differs from before and leaving the
 * rest as the file has it; SettingsDiffer runs the same merge to learn whether anything would
 * change.
 */
#include "shell/settings/settings_merge.h"

#include <cstddef>

namespace {
template <typename T>
void TakeChange(T& merged, const T& before, const T& now) {
    // With 5 on file and 3 before, a now of 3 leaves the 5, while a now of 4 gives 4.
    if (!(now == before)) merged = now;
}

template <typename T, std::size_t N>
void TakeChanges(std::array<T, N>& merged, const std::array<T, N>& before, const std::array<T, N>& now) {
    for (std::size_t i = 0; i < N; ++i) TakeChange(merged[i], before[i], now[i]);
}
}  // namespace

SettingsRecord MergeSettingsChanges(const SettingsRecord& onFile, const SettingsRecord& before,
                                    const SettingsRecord& now) {
    SettingsRecord merged = onFile;
    merged.version = now.version;
    // Each field needs its line here: one left out would be neither saved nor noticed by
    // SettingsDiffer.
    TakeChange(merged.useOptionalPath, before.useOptionalPath, now.useOptionalPath);
    TakeChange(merged.optionalPath, before.optionalPath, now.optionalPath);
    TakeChanges(merged.windowOpen, before.windowOpen, now.windowOpen);
    TakeChanges(merged.windowPosition, before.windowPosition, now.windowPosition);
    TakeChange(merged.soundLevel, before.soundLevel, now.soundLevel);
    TakeChange(merged.musicLevel, before.musicLevel, now.musicLevel);
    TakeChanges(merged.options, before.options, now.options);
    TakeChange(merged.uiScale, before.uiScale, now.uiScale);
    TakeChanges(merged.hotkeys, before.hotkeys, now.hotkeys);
    TakeChanges(merged.fonts, before.fonts, now.fonts);
    TakeChanges(merged.fontSizeSteps, before.fontSizeSteps, now.fontSizeSteps);
    return merged;
}

bool SettingsDiffer(const SettingsRecord& before, const SettingsRecord& now) {
    // What the changes would make of the record before, the version aside.
    SettingsRecord changed = MergeSettingsChanges(before, before, now);
    // The merge has put in now's version; undone here, so that a version change alone causes no
    // write.
    changed.version = before.version;
    return !(changed == before);
}
