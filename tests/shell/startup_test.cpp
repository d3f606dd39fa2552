/*
 * Pins down the start-up as a list of named steps, each with a function and a flag saying whether
 * its failure ends the run. The real list is only read, for its names and flags, so no device,
 * window or connection is needed. The search for the assets folder is called directly in temporary
 * working folders, and the rule for stopping is tried on small made-up lists whose steps record
 * that they ran.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/asset_folder.h"
#include "shell/startup.h"
#include "support/temp_folder.h"
#include "world/world_map_file.h"

TEST(Startup, StepsInTheirFixedOrder) {
    std::vector<std::string> names;
    std::vector<std::string> fatal;
    for (const StartupStep& step : StartupSteps()) {
        names.emplace_back(step.name);
        if (step.endsStartUp) fatal.emplace_back(step.name);
    }
    // The three steps that can end start-up all come before nw_ConnectToServer, so a start that is
    // given up has not yet contacted the server.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "FindAssetFolder", "InitPlaybackDevice", "ResetCalendar", "LoadTextureSheets", "LoadGuildEmblems", "LoadFonts",
                         "ResetSoundEffects", "InitMusic", "LoadShaders", "InitEffects", "BuildItemTypeTable",
                         "InitItemConditionTable", "LoadWorldMap", "LoadSettings", "InitGraphicsTables",
                         "InitClassSkillTable", "nw_ConnectToServer", "StartMusic"}));
    // Only the assets folder, the world map and the per-user folder and
    // settings file end start-up.
    EXPECT_EQ(fatal, (std::vector<std::string>{"FindAssetFolder", "LoadWorldMap", "LoadSettings"}));
}

TEST(Startup, TheAssetsFolderIsLookedForInTheWorkingFolder) {
    struct Case {
        const char* what;
        void (*make)(const TempFolder&);
        bool found;
    };
    const Case cases[] = {
        {"nothing", [](const TempFolder&) {}, false},
        {"a file named assets", [](const TempFolder& f) { f.Write("assets", "not a folder"); }, false},
        {"assets elsewhere", [](const TempFolder& f) { std::filesystem::create_directories(f.Path() / "run/assets"); },
         false},
        {"an empty assets folder", [](const TempFolder& f) { std::filesystem::create_directory(f.Path() / "assets"); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh working folder for each case, so that an assets folder made by one is not found
        // by the next.
        TempWorkingFolder folder;
        c.make(folder);
        // Asked of the system rather than taken from the folder object, since the two may be
        // spelled differently when the temporary folder is reached through a link.
        const std::string here = std::filesystem::current_path().string();
        testing::internal::CaptureStderr();
        EXPECT_EQ(FindAssetFolder(), c.found);
        const std::string expected =
            c.found ? "" : "Cannot start: no assets folder in '" + here + "' (expected '" + here + "/assets')\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    }
}

namespace {
std::vector<int> g_ran;
// The number is a template argument, so each step is a plain function of its own that can still
// say which one ran.
template <int N>
bool Succeeds() {
    g_ran.push_back(N);
    return true;
}
template <int N>
bool Fails() {
    g_ran.push_back(N);
    return false;
}
}  // namespace

TEST(Startup, FatalFailureStopsTheRunOtherFailuresDoNot) {
    struct Case {
        std::vector<StartupStep> steps;
        bool result;
        std::vector<int> ran;
    };
    const std::vector<Case> cases = {
        {{{"a", Succeeds<1>, false}, {"b", Succeeds<2>, true}, {"c", Succeeds<3>, false}}, true, {1, 2, 3}},
        // A failed step whose result is ignored: the run goes on.
        {{{"a", Fails<1>, false}, {"b", Succeeds<2>, true}, {"c", Fails<3>, false}}, true, {1, 2, 3}},
        // The world map fails: nothing after it runs (no window, no connection).
        {{{"a", Succeeds<1>, false}, {"map", Fails<2>, true}, {"settings", Succeeds<3>, true}, {"c", Succeeds<4>, false}},
         false,
         {1, 2}},
        // The settings fail after the map loaded.
        {{{"map", Succeeds<1>, true}, {"settings", Fails<2>, true}, {"c", Succeeds<3>, false}}, false, {1, 2}},
    };
    for (const Case& c : cases) {
        // The record is shared by all the steps, so it has to be emptied before each run.
        g_ran.clear();
        EXPECT_EQ(RunStartupSteps(c.steps), c.result);
        EXPECT_EQ(g_ran, c.ran);
    }
}
