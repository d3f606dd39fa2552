/*
 * Checks two pieces of process-wide audio state: the window focus flag, and InitMusic's answer as
 * a real file and then a real folder appear in a temporary working folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "audio/music.h"
#include "audio/playback_device.h"
#include "support/temp_folder.h"

TEST(WindowFocusFlag, TrueUntilTheFrameLoopSetsIt) {
    EXPECT_TRUE(IsWindowFocused());
    SetWindowFocused(false);
    EXPECT_FALSE(IsWindowFocused());
    SetWindowFocused(true);
    EXPECT_TRUE(IsWindowFocused());
}

TEST(InitMusic, ReportsWhetherTheMusicFolderExists) {
    TempWorkingFolder folder;
    EXPECT_FALSE(InitMusic());
    std::filesystem::create_directories("assets");
    { std::FILE* f = std::fopen("assets/Music", "w"); if (f) std::fclose(f); }
    EXPECT_FALSE(InitMusic());  // a file of that name is no folder
    // The file has to go first: no directory can be created where a regular file of that name
    // stands.
    std::filesystem::remove("assets/Music");
    std::filesystem::create_directories("assets/Music");
    EXPECT_TRUE(InitMusic());
}
