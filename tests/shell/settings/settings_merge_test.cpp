// The merge of one client's changes into what the file holds, value by value.
#include "shell/settings/settings_merge.h"

#include <gtest/gtest.h>

#include "state/settings_keys.h"

namespace {
// Every value of the record moved off the defaults by step (1 or 2).
SettingsRecord EveryValueMoved(int step) {
    SettingsRecord s = DefaultSettings();
    s.version = "4" + std::to_string(step) + ".00";
    s.useOptionalPath = static_cast<uint8_t>(step);
    s.optionalPath = "/elsewhere/" + std::to_string(step);
    for (auto& open : s.windowOpen) open = static_cast<uint8_t>(open + step);
    for (auto& place : s.windowPosition) place = {place.x + step, place.y - step};
    s.soundLevel = static_cast<uint8_t>(s.soundLevel + step);
    s.musicLevel = static_cast<uint8_t>(s.musicLevel + step);
    for (auto& option : s.options) option = static_cast<uint8_t>(option + step);
    s.uiScale += 0.1f * static_cast<float>(step);
    for (auto& hotkey : s.hotkeys) hotkey = {static_cast<uint8_t>(hotkey.key + step), static_cast<uint8_t>(step)};
    for (auto& font : s.fonts) font = static_cast<uint8_t>(font + step);
    for (auto& size : s.fontSizeSteps) size = static_cast<uint8_t>(size + step);
    return s;
}
}  // namespace

TEST(SettingsMerge, EveryValueTheClientChangedIsTakenAndEveryOtherKeptFromTheFile) {
    const SettingsRecord before = DefaultSettings();
    const SettingsRecord onFile = EveryValueMoved(1);
    const SettingsRecord now = EveryValueMoved(2);

    EXPECT_EQ(MergeSettingsChanges(onFile, before, now), now);
    EXPECT_TRUE(SettingsDiffer(before, now));

    // Nothing changed: the file's values whole, with the writer's version.
    SettingsRecord kept = onFile;
    kept.version = before.version;
    EXPECT_EQ(MergeSettingsChanges(onFile, before, before), kept);
    EXPECT_FALSE(SettingsDiffer(before, before));

    // The version alone is no change.
    SettingsRecord older = before;
    older.version = "40.00";
    EXPECT_FALSE(SettingsDiffer(older, before));

    // One window's place changed: only that one goes over the file's.
    SettingsRecord moved = before;
    moved.windowPosition[kMapSettingsWindow] = {7, 8};
    SettingsRecord expected = onFile;
    expected.version = moved.version;
    expected.windowPosition[kMapSettingsWindow] = {7, 8};
    EXPECT_EQ(MergeSettingsChanges(onFile, before, moved), expected);
    EXPECT_TRUE(SettingsDiffer(before, moved));
}
