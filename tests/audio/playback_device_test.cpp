// The playback-device follower on the fake device and clock: the choice at
// start-up, polling for a changed default, retries after failures and a
// fresh choice on request; and the window-focus flag.
#include <gtest/gtest.h>

#include "audio/playback_device.h"
#include "fake_audio.h"

namespace {
using PlaybackDevice = AudioTest;

// Moves the clock on and runs the follower alone.
void Poll(uint64_t ms) {
    Fake().clockMs += ms;
    FollowPlaybackDevice();
}

TEST_F(PlaybackDevice, StartUpChoosesTheDefaultOrElseTheDeviceInUse) {
    struct Case {
        const char* defaultName;
        const char* inUse;
        bool succeeds;
        std::vector<std::string> selections;
        bool failed;
    };
    const Case cases[] = {
        {"Speakers", "Headphones", true, {"Speakers"}, false},
        {"", "Headphones", true, {"Headphones"}, false},
        {"", "", true, {}, true},  // no device at all: nothing to select
        {"Speakers", "", false, {"Speakers"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.defaultName << "' '" << c.inUse << "'");
        Fake().defaultDevice = c.defaultName;
        Fake().deviceInUse = c.inUse;
        Fake().selectionSucceeds = c.succeeds;
        Fake().selections.clear();
        InitPlaybackDevice();
        EXPECT_EQ(Fake().selections, c.selections);
        EXPECT_EQ(GetPlaybackDeviceFollower().failed, c.failed);
        // The name chosen is kept, selected or not.
        EXPECT_EQ(GetPlaybackDeviceFollower().currentName, std::string(*c.defaultName ? c.defaultName : c.inUse));
    }
}

TEST_F(PlaybackDevice, AChangedDefaultIsTakenAtTheNextPoll) {
    Fake().defaultDevice = "Headphones";
    Poll(99);
    EXPECT_TRUE(Fake().selections.empty());
    Poll(1);
    EXPECT_EQ(Fake().selections, std::vector<std::string>{"Headphones"});
    EXPECT_EQ(GetPlaybackDeviceFollower().currentName, "Headphones");
    // Unchanged: no further selection, and the names are read once a poll.
    for (int i = 0; i < 10; ++i) Poll(50);
    EXPECT_EQ(Fake().selections.size(), 1u);
}

TEST_F(PlaybackDevice, AFailedSwitchToANewDefaultIsTriedAtEveryPoll) {
    Fake().selectionSucceeds = false;
    Fake().defaultDevice = "Headphones";
    Poll(100);
    Poll(100);
    Poll(100);
    EXPECT_EQ(Fake().selections, (std::vector<std::string>{"Headphones", "Headphones", "Headphones"}));
    EXPECT_EQ(GetPlaybackDeviceFollower().currentName, "Speakers");
    Fake().selectionSucceeds = true;
    Poll(100);
    EXPECT_EQ(GetPlaybackDeviceFollower().currentName, "Headphones");
    EXPECT_FALSE(GetPlaybackDeviceFollower().failed);
}

TEST_F(PlaybackDevice, AFailedDeviceOfTheSameNameIsRetriedAfter250Ms) {
    Fake().selectionSucceeds = false;
    InitPlaybackDevice();  // at 1000: retry from 1250
    Fake().selections.clear();
    Poll(100);
    Poll(100);
    EXPECT_TRUE(Fake().selections.empty());
    Poll(100);  // 1300
    EXPECT_EQ(Fake().selections.size(), 1u);
    Poll(100);
    Poll(100);
    EXPECT_EQ(Fake().selections.size(), 1u);
    Fake().selectionSucceeds = true;
    Poll(100);  // 1600: 250 ms after the failure at 1300
    EXPECT_EQ(Fake().selections.size(), 2u);
    EXPECT_FALSE(GetPlaybackDeviceFollower().failed);
}

TEST_F(PlaybackDevice, ADeviceThatAppearsLaterIsTaken) {
    Fake().defaultDevice = "";
    Fake().deviceInUse = "";
    InitPlaybackDevice();
    for (int i = 0; i < 5; ++i) Poll(100);
    EXPECT_TRUE(Fake().selections.empty());
    Fake().defaultDevice = "Speakers";
    Poll(100);
    EXPECT_EQ(Fake().selections, std::vector<std::string>{"Speakers"});
    EXPECT_FALSE(GetPlaybackDeviceFollower().failed);
}

TEST_F(PlaybackDevice, AReselectRequestChoosesTheUnchangedDefaultAgainOnce) {
    RequestPlaybackDeviceReselect();
    Poll(99);
    EXPECT_TRUE(Fake().selections.empty());
    Poll(1);
    EXPECT_EQ(Fake().selections, std::vector<std::string>{"Speakers"});
    Poll(100);
    EXPECT_EQ(Fake().selections.size(), 1u);
}

TEST(WindowFocusFlag, TrueUntilTheFrameLoopSetsIt) {
    EXPECT_TRUE(IsWindowFocused());
    SetWindowFocused(false);
    EXPECT_FALSE(IsWindowFocused());
    SetWindowFocused(true);
    EXPECT_TRUE(IsWindowFocused());
}
}  // namespace
