// The music player on the fake audio and a hand-stepped clock: the region
// that applies, track order, fades and gaps within a region, the changes
// between regions and at screen changes, the level and the focus rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "audio/music.h"
#include "audio/music_regions.h"
#include "audio/playback_device.h"
#include "fake_audio.h"
#include "shell/base/screen_mode.h"
#include "state/game_options.h"
#include "state/audio_lists.h"
#include "state/game_state.h"
#include "state/session_reset.h"
#include "support/temp_folder.h"

namespace {
using Music = AudioTest;

void DefineTracks(std::initializer_list<uint16_t> tracks, int64_t lengthMs) {
    for (uint16_t track : tracks) Fake().files[MusicTrackPath(track)] = lengthMs;
}

// The track the stream plays (or holds paused); 0 while it is stopped.
uint16_t TrackPlaying() {
    if (GetMusicPlayer().stream == 0) return 0;
    const FakeVoice& voice = Voice(GetMusicPlayer().stream);
    if (voice.status == VoiceStatus::Stopped) return 0;
    const std::string name = voice.path.substr(std::string(kMusicFolder).size() + 1);
    return static_cast<uint16_t>(std::stoi(name));
}

float Volume() { return Voice(GetMusicPlayer().stream).volume; }
MusicState State() { return GetMusicPlayer().state; }

void StandOn(int row, int col) {
    GetPlayerState().row = static_cast<uint16_t>(row - 13);
    GetPlayerState().col = static_cast<uint16_t>(col - 13);
}

// A positional region around the cell (c, c), plus or minus 5, playing its
// tracks at full volume with no gap, entered and left by waiting for the
// track's end; tests change what they look at.
MusicRegion Region(int c, std::vector<uint16_t> tracks) {
    MusicRegion region;
    region.kind = 1;
    region.rects = {{c - 5, c - 5, c + 5, c + 5}};
    region.tracks = std::move(tracks);
    return region;
}

// One step of a timeline: move the clock on, run a frame, then look.
struct Step {
    uint64_t advanceMs;
    uint16_t track;  // playing, 0 for silence
    float volume;    // looked at only while a track plays
    MusicState state;
};

void RunTimeline(const std::vector<Step>& steps) {
    uint64_t elapsed = 0;
    for (const Step& step : steps) {
        elapsed += step.advanceMs;
        SCOPED_TRACE(testing::Message() << "at +" << elapsed << " ms");
        Advance(step.advanceMs);
        EXPECT_EQ(TrackPlaying(), step.track);
        if (step.track != 0) {
            EXPECT_NEAR(Volume(), step.volume, 0.01f);
        }
        EXPECT_EQ(State(), step.state);
    }
}

TEST_F(Music, TheLoginScreenPlaysTheDefaultRegionWithItsFadesAndGaps) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 10000);
    StartMusic();
    const uint16_t first = TrackPlaying();
    EXPECT_TRUE(std::set<uint16_t>({1, 2, 3, 4, 5, 8}).contains(first)) << first;
    EXPECT_EQ(State(), kMusicFadingIn);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    RunTimeline({
        {500, first, 50.0f, kMusicFadingIn},  // the first track fades in over 1000 ms
        {500, first, 100.0f, kMusicPlaying},
        {6999, first, 100.0f, kMusicPlaying},
        {1, first, 100.0f, kMusicTrackEndFadeOut},  // 2000 ms before the end
        {1000, first, 50.0f, kMusicTrackEndFadeOut},
        {1000, 0, 0.0f, kMusicTrackGap},
        {249, 0, 0.0f, kMusicTrackGap},
    });
    Advance(1);
    const uint16_t second = TrackPlaying();
    EXPECT_NE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(State(), kMusicFadingIn);
    RunTimeline({{1000, second, 50.0f, kMusicFadingIn}, {1000, second, 100.0f, kMusicPlaying}});  // later ones over 2000
}

TEST_F(Music, TracksAreShuffledWithoutPlayingOneTwiceInARow) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 3000);
    StartMusic();
    // Every file opens, so each opening is a track started.
    while (Fake().fileOpens.size() < 40) Advance(50);
    std::set<std::string> seen;
    for (size_t i = 0; i < Fake().fileOpens.size(); ++i) {
        seen.insert(Fake().fileOpens[i]);
        if (i > 0) {
            EXPECT_NE(Fake().fileOpens[i], Fake().fileOpens[i - 1]) << i;
        }
    }
    std::set<std::string> defaultTracks;
    for (uint16_t track : {1, 2, 3, 4, 5, 8}) defaultTracks.insert(MusicTrackPath(track));
    EXPECT_EQ(seen, defaultTracks);
}

TEST_F(Music, ARegionOfOneTrackRepeatsIt) {
    SetScreenMode(kScreenGame);
    MusicRegion region = Region(100, {7});
    region.gapMs = 100;
    SetMusicRegions({region});
    DefineTracks({7}, 1000);
    StandOn(100, 100);
    StartMusic();
    RunTimeline({
        {999, 7, 100.0f, kMusicPlaying},
        {1, 0, 0.0f, kMusicTrackGap},
        {99, 0, 0.0f, kMusicTrackGap},
        {1, 7, 100.0f, kMusicPlaying},
    });
}

TEST_F(Music, NextTrackModeFourFollowsAtOnceWithoutGapOrFade) {
    SetScreenMode(kScreenGame);
    MusicRegion region = Region(100, {7, 9});
    region.nextTrackMode = 4;
    region.gapMs = 500;
    SetMusicRegions({region});
    DefineTracks({7, 9}, 1000);
    StandOn(100, 100);
    StartMusic();
    const uint16_t first = TrackPlaying();
    Advance(1000);
    EXPECT_EQ(TrackPlaying(), first == 7 ? 9 : 7);
    EXPECT_FLOAT_EQ(Volume(), 100.0f);
}

TEST_F(Music, TheRegionThatAppliesByScreenKindAndPriority) {
    auto marked = [](int kind, int priority, bool containsPlayer, uint16_t mark) {
        MusicRegion region = Region(containsPlayer ? 100 : 500, {mark});
        region.kind = static_cast<uint8_t>(kind);
        region.priority = static_cast<uint16_t>(priority);
        return region;
    };
    struct Case {
        const char* what;
        uint8_t screen;
        std::vector<MusicRegion> regions;
        uint16_t expected;  // the chosen region's track; 1 for the default region
    };
    const std::vector<Case> cases = {
        {"login screen", kScreenLogin, {marked(1, 5, true, 11)}, 1},
        {"character creation", kScreenCharacterCreation, {marked(1, 5, true, 11)}, 1},
        {"equal priority: the earlier", kScreenGame, {marked(1, 5, true, 11), marked(1, 5, true, 12)}, 11},
        {"higher priority later", kScreenGame, {marked(1, 5, true, 11), marked(1, 6, true, 12)}, 12},
        {"positional over an earlier fallback", kScreenGame, {marked(0, 0, false, 13), marked(1, 0, true, 11)}, 11},
        {"first fallback where none contains", kScreenGame,
         {marked(1, 9, false, 11), marked(0, 0, false, 13), marked(0, 0, true, 14)}, 13},
        {"no fallback: the default", kScreenGame, {marked(1, 9, false, 11)}, 1},
        {"other kinds never", kScreenGame, {marked(2, 9, true, 15)}, 1},
        {"no regions", kScreenGame, {}, 1},
    };
    StandOn(100, 100);
    for (const Case& c : cases) {
        SetScreenMode(c.screen);
        SetMusicRegions(c.regions);
        EXPECT_EQ(SelectMusicRegion().tracks.front(), c.expected) << c.what;
    }
}

class RegionChange : public Music {
protected:
    void SetUp() override {
        Music::SetUp();
        SetScreenMode(kScreenGame);
        DefineTracks({11, 21}, 60000);
        a_ = Region(100, {11});
        b_ = Region(200, {21});
    }
    // Starts in region A at full volume, then walks into B.
    void StartInAThenEnterB() {
        SetMusicRegions({a_, b_});
        StandOn(100, 100);
        StartMusic();
        ASSERT_EQ(TrackPlaying(), 11);
        Advance(1000);
        StandOn(200, 200);
    }
    // Leaving A fades out over 1000 ms, waits 250 ms and fades in over 1000 ms.
    void FadeWhenLeavingA() {
        a_.changeMode = 3;
        a_.changeFadeInMs = 1000;
        a_.changeFadeOutMs = 1000;
        a_.changeGapMs = 250;
    }
    MusicRegion a_;
    MusicRegion b_;
};

TEST_F(RegionChange, ACutEnteringOutranksTheFadeLeaving) {
    FadeWhenLeavingA();
    b_.firstStartMode = 4;
    b_.firstGapMs = 300;
    StartInAThenEnterB();
    RunTimeline({
        {0, 0, 0.0f, kMusicChangeGap},  // cut at once
        {299, 0, 0.0f, kMusicChangeGap},
        {1, 21, 100.0f, kMusicPlaying},  // B's first track at full volume
    });
}

TEST_F(RegionChange, OnEqualRanksTheRegionLeftGovernsTheFade) {
    FadeWhenLeavingA();
    b_.firstStartMode = 3;
    b_.firstFadeInMs = 4000;  // not B's: A's change set governs
    b_.firstGapMs = 4000;
    StartInAThenEnterB();
    RunTimeline({
        {0, 11, 100.0f, kMusicChangeFadeOut},
        {500, 11, 50.0f, kMusicChangeFadeOut},
        {500, 0, 0.0f, kMusicChangeGap},
        {249, 0, 0.0f, kMusicChangeGap},
        {1, 21, 0.0f, kMusicFadingIn},
        {500, 21, 50.0f, kMusicFadingIn},
        {500, 21, 100.0f, kMusicPlaying},
    });
}

TEST_F(RegionChange, OtherwiseTheTrackPlaysToItsEndThenBothGapsPass) {
    DefineTracks({11}, 5000);
    a_.nextTrackMode = 3;
    a_.endLeadMs = 2000;
    a_.gapMs = 400;
    a_.changeGapMs = 600;
    b_.nextTrackMode = 1;
    b_.nextFadeInMs = 1500;
    StartInAThenEnterB();  // at 1000 ms into A's 5000 ms track
    RunTimeline({
        {0, 11, 100.0f, kMusicChangeAtTrackEnd},
        {1999, 11, 100.0f, kMusicChangeAtTrackEnd},
        {1, 11, 100.0f, kMusicChangeTrackEndFadeOut},  // A fades over its last 2000 ms
        {1000, 11, 50.0f, kMusicChangeTrackEndFadeOut},
        {1000, 0, 0.0f, kMusicChangeTrackGap},  // A's own gap
        {399, 0, 0.0f, kMusicChangeTrackGap},
        {1, 0, 0.0f, kMusicChangeGap},  // then A's change gap
        {599, 0, 0.0f, kMusicChangeGap},
        {1, 21, 0.0f, kMusicFadingIn},  // B fades in over its next-track fade
        {750, 21, 50.0f, kMusicFadingIn},
    });
}

TEST_F(RegionChange, WalkingBackDuringAChangeCarriesItThroughThenChangesBack) {
    FadeWhenLeavingA();
    a_.changeFadeInMs = 0;
    b_.changeMode = 4;
    b_.changeGapMs = 100;
    StartInAThenEnterB();
    Advance(500);
    ASSERT_EQ(State(), kMusicChangeFadeOut);
    StandOn(100, 100);  // A again: still the current region
    RunTimeline({
        {1000, 0, 0.0f, kMusicChangeGap},
        {250, 21, 100.0f, kMusicPlaying},  // B's track has started...
        {1, 0, 0.0f, kMusicChangeGap},     // ...so A differs now: B's change set cuts
        {100, 11, 100.0f, kMusicPlaying},
    });
}

TEST_F(RegionChange, AStoppedStreamStartsTheNewRegionAtOnce) {
    DefineTracks({11}, 1000);
    a_.gapMs = 5000;
    SetMusicRegions({a_, b_});
    StandOn(100, 100);
    StartMusic();
    Advance(1000);
    ASSERT_EQ(State(), kMusicTrackGap);
    StandOn(200, 200);
    Advance(1);
    EXPECT_EQ(TrackPlaying(), 21);
    EXPECT_EQ(State(), kMusicPlaying);
}

// Each step changes one thing, or nothing, and runs a frame: the region that
// applies is the one the walk of the list gives, and the regions are walked
// on the frame of a change of the player's cell or of the list, and on no
// other.
TEST_F(RegionChange, TheRegionsAreWalkedOnlyWhenTheCellOrTheListChanges) {
    MusicRegion fallback = Region(500, {41});
    fallback.kind = 0;
    const MusicRegion b2 = Region(200, {22});
    struct Step {
        const char* what;
        std::function<void()> change;
        uint16_t regionTrack;  // the first track of the region that applies; 1 for the default region
        uint64_t walks;
    };
    const std::vector<Step> steps = {
        {"the first frame", [&] { SetMusicRegions({a_, b_}); StandOn(100, 100); }, 11, 1},
        {"standing still", [] {}, 11, 0},
        {"standing still again", [] {}, 11, 0},
        {"a step within A", [] { StandOn(101, 100); }, 11, 1},
        {"into B", [] { StandOn(200, 200); }, 21, 1},
        {"standing still in B", [] {}, 21, 0},
        {"a list of the same length", [&] { SetMusicRegions({b2, a_}); }, 22, 1},
        {"the same list anew", [&] { SetMusicRegions({b2, a_}); }, 22, 1},
        {"where no region holds the player", [] { StandOn(300, 300); }, 1, 1},
        {"standing still there", [] {}, 1, 0},
        {"a fallback region arrives", [&] { SetMusicRegions({a_, fallback}); }, 41, 1},
        {"the session reset", [] { ResetSession(); }, 1, 1},
        {"standing still after it", [] {}, 1, 0},
        {"the login screen", [] { SetScreenMode(kScreenLogin); }, 1, 0},
        {"back on the game screen", [] { SetScreenMode(kScreenGame); }, 1, 0},
        {"a list and a step while on the login screen",
         [&] {
             SetScreenMode(kScreenLogin);
             SetMusicRegions({a_});
             StandOn(100, 100);
         },
         1, 0},
        {"back on the game screen, in A", [] { SetScreenMode(kScreenGame); }, 11, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const uint64_t before = MusicRegionWalks();
        step.change();
        Advance(10);
        EXPECT_EQ(SelectMusicRegion().tracks.front(), step.regionTrack);
        EXPECT_EQ(MusicRegionWalks() - before, step.walks);
    }
}

// Regions that cut when left: a change shows on its own frame (the stream
// stops) and the next frame plays the region that applies; a list equal to
// the old one, or a step within the region, changes nothing.
TEST_F(RegionChange, TheMusicFollowsANewCellOrListOnTheFrameOfTheChange) {
    a_.changeMode = 4;
    b_.changeMode = 4;
    MusicRegion b2 = b_;
    b2.tracks = {22};
    DefineTracks({1, 2, 3, 4, 5, 8, 22}, 60000);
    const std::set<uint16_t> defaultTracks = {1, 2, 3, 4, 5, 8};
    struct Step {
        const char* what;
        std::function<void()> change;
        uint16_t trackOnTheFrame;  // 0: stopped
        MusicState stateOnTheFrame;
        std::set<uint16_t> tracksNext;  // the one playing on the next frame is one of these
    };
    const std::vector<Step> steps = {
        {"standing still", [] {}, 11, kMusicPlaying, {11}},
        {"into B", [] { StandOn(200, 200); }, 0, kMusicChangeGap, {21}},
        {"standing still in B", [] {}, 21, kMusicPlaying, {21}},
        {"a step within B", [] { StandOn(201, 200); }, 21, kMusicPlaying, {21}},
        {"an equal list anew", [&] { SetMusicRegions({a_, b_}); }, 21, kMusicPlaying, {21}},
        {"B changed in place", [&] { SetMusicRegions({a_, b2}); }, 0, kMusicChangeGap, {22}},
        {"the session reset", [] { ResetSession(); }, 0, kMusicChangeGap, defaultTracks},
    };
    SetMusicRegions({a_, b_});
    StandOn(100, 100);
    StartMusic();
    ASSERT_EQ(TrackPlaying(), 11);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Advance(10);
        EXPECT_EQ(TrackPlaying(), step.trackOnTheFrame);
        EXPECT_EQ(State(), step.stateOnTheFrame);
        Advance(10);
        EXPECT_TRUE(step.tracksNext.contains(TrackPlaying())) << TrackPlaying();
        EXPECT_EQ(State(), kMusicPlaying);
    }
}

TEST_F(RegionChange, ARegionStartedAtOnceEndsAChangeHeadingElsewhere) {
    // A cuts when left, so walking into B stops the stream for B's gap; C,
    // entered in that gap, starts at once. Walking on into B then changes
    // from C to B: the change that was heading for B is over.
    a_.changeMode = 4;
    a_.changeGapMs = 300;
    MusicRegion c = Region(300, {31});
    c.changeMode = 4;
    c.changeGapMs = 100;
    DefineTracks({31}, 60000);
    SetMusicRegions({a_, b_, c});
    StandOn(100, 100);
    StartMusic();
    ASSERT_EQ(TrackPlaying(), 11);
    StandOn(200, 200);
    Advance(100);
    ASSERT_EQ(State(), kMusicChangeGap);
    StandOn(300, 300);
    Advance(1);
    ASSERT_EQ(TrackPlaying(), 31);
    EXPECT_FALSE(GetMusicPlayer().changePending);
    StandOn(200, 200);
    RunTimeline({
        {1, 0, 0.0f, kMusicChangeGap},  // C's change set cuts
        {100, 21, 100.0f, kMusicPlaying},
    });
}

TEST_F(Music, EnteringTheGameScreenChangesFromTheDefaultRegionByItsRules) {
    DefineTracks({1, 2, 3, 4, 5, 8, 11}, 60000);
    SetMusicRegions({Region(100, {11})});
    StandOn(100, 100);
    StartMusic();
    Advance(1000);
    ASSERT_EQ(State(), kMusicPlaying);
    const uint16_t loginTrack = TrackPlaying();
    SetScreenMode(kScreenGame);
    // The default region's change set: fade out 1000 ms, 250 ms gap, fade in 1000 ms.
    RunTimeline({
        {0, loginTrack, 100.0f, kMusicChangeFadeOut},
        {1000, 0, 0.0f, kMusicChangeGap},
        {250, 11, 0.0f, kMusicFadingIn},
        {1000, 11, 100.0f, kMusicPlaying},
    });
    // Back on the login screen: the default region's entry fade outranks the
    // region left, which would wait for its track's end.
    SetScreenMode(kScreenLogin);
    RunTimeline({
        {1, 11, 100.0f, kMusicChangeFadeOut},
        {500, 11, 50.0f, kMusicChangeFadeOut},
    });
}

TEST_F(Music, InTheBackgroundTheMusicPausesWithItsFadeAndGapTimesFrozen) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 10000);
    StartMusic();
    const uint16_t track = TrackPlaying();
    Advance(500);
    SetWindowFocused(false);
    Frame();
    EXPECT_EQ(Voice(GetMusicPlayer().stream).status, VoiceStatus::Paused);
    Advance(30000);
    EXPECT_EQ(Voice(GetMusicPlayer().stream).status, VoiceStatus::Paused);
    EXPECT_EQ(State(), kMusicFadingIn);
    SetWindowFocused(true);
    // The fade starts again from its start, over the 500 ms it had left.
    RunTimeline({
        {0, track, 0.0f, kMusicFadingIn},
        {250, track, 50.0f, kMusicFadingIn},
        {250, track, 100.0f, kMusicPlaying},
    });

    // A 250 ms gap interrupted after 100 ms goes on with 150 ms.
    Advance(9000);  // the track has ended
    ASSERT_EQ(State(), kMusicTrackGap);
    Advance(100);
    SetWindowFocused(false);
    Frame();
    Advance(5000);
    SetWindowFocused(true);
    RunTimeline({{0, 0, 0.0f, kMusicTrackGap}, {149, 0, 0.0f, kMusicTrackGap}});
    Advance(1);
    EXPECT_NE(TrackPlaying(), 0);
}

TEST_F(Music, WithTheBackgroundOptionTheMusicPlaysOn) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 10000);
    GetGameOptions().musicInBackground = 1;
    SetWindowFocused(false);
    StartMusic();
    EXPECT_EQ(Voice(GetMusicPlayer().stream).status, VoiceStatus::Playing);
    Advance(1000);
    EXPECT_EQ(State(), kMusicPlaying);
    EXPECT_FLOAT_EQ(Volume(), 100.0f);
}

TEST_F(Music, UnfocusedAtStartUpNothingStartsUntilTheFocusComes) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 10000);
    SetWindowFocused(false);
    StartMusic();
    Advance(1000);
    EXPECT_EQ(TrackPlaying(), 0);
    SetWindowFocused(true);
    Advance(1);
    EXPECT_NE(TrackPlaying(), 0);
    EXPECT_EQ(State(), kMusicFadingIn);
}

TEST_F(Music, LevelFollowsTheSettingAndLevelZeroStopsEverything) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 60000);
    StartMusic();
    Advance(1000);
    GetGameOptions().musicLevel = 4;
    Advance(1);
    EXPECT_FLOAT_EQ(Volume(), 50.0f);
    GetGameOptions().musicLevel = 0;
    Advance(1);
    EXPECT_EQ(TrackPlaying(), 0);
    EXPECT_EQ(State(), kMusicIdle);
    EXPECT_FALSE(GetMusicPlayer().trackOpened);
    EXPECT_FALSE(GetMusicPlayer().lastTrackValid);
    // Back up: the region starts afresh with its entry fade.
    GetGameOptions().musicLevel = 8;
    Advance(1);
    EXPECT_NE(TrackPlaying(), 0);
    EXPECT_EQ(State(), kMusicFadingIn);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(Music, ATrackThatCannotBeOpenedIsSkippedAndNotOpenedAgainInTheRun) {
    SetScreenMode(kScreenGame);
    SetMusicRegions({Region(100, {0, 31, 32})});
    StandOn(100, 100);
    DefineTracks({32}, 60000);
    StartMusic();
    EXPECT_EQ(TrackPlaying(), 32);
    // Id 0 is never opened.
    for (const std::string& path : Fake().fileOpens) {
        EXPECT_NE(path, MusicTrackPath(0));
    }

    // A region none of whose tracks opens leaves the player idle; the next
    // frames find nothing left to try.
    SetMusicRegions({Region(100, {0, 33, 34})});
    GetGameOptions().musicLevel = 0;
    Frame();
    GetGameOptions().musicLevel = 8;
    Fake().fileOpens.clear();
    Frame();
    EXPECT_EQ(State(), kMusicIdle);
    EXPECT_EQ(Fake().fileOpens.size(), 2u);
    for (int frame = 0; frame < 100; ++frame) Advance(100);
    EXPECT_EQ(Fake().fileOpens.size(), 2u);

    // Another region is tried at once; a file put there afterwards waits for
    // the next run.
    SetMusicRegions({Region(100, {35})});
    Advance(1);
    EXPECT_EQ(Fake().fileOpens.size(), 3u);
    DefineTracks({35}, 60000);
    Advance(10000);
    EXPECT_EQ(TrackPlaying(), 0);
    EXPECT_EQ(Fake().fileOpens.size(), 3u);
    InitMusic();
    Advance(1);
    EXPECT_EQ(TrackPlaying(), 35);
}

TEST_F(Music, ARegionOfManyMissingTracksOpensAFewAFrameAndEachOnce) {
    SetScreenMode(kScreenGame);
    std::vector<uint16_t> tracks;
    for (uint16_t track = 100; track < 400; ++track) tracks.push_back(track);
    SetMusicRegions({Region(100, tracks)});
    StandOn(100, 100);
    StartMusic();
    EXPECT_EQ(Fake().fileOpens.size(), size_t(kMaxTrackOpensPerStart));
    for (int frame = 0; frame < 100; ++frame) Advance(16);
    EXPECT_EQ(Fake().fileOpens.size(), tracks.size());
    const std::set<std::string> opened(Fake().fileOpens.begin(), Fake().fileOpens.end());
    EXPECT_EQ(opened.size(), tracks.size());  // every track once
    EXPECT_EQ(State(), kMusicIdle);
}

TEST_F(Music, WithoutTheMusicFolderNoTrackIsOpened) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 60000);
    Fake().musicFolder = false;
    EXPECT_FALSE(InitMusic());
    StartMusic();
    for (int frame = 0; frame < 100; ++frame) Advance(100);
    SetScreenMode(kScreenGame);
    SetMusicRegions({Region(100, {7})});
    StandOn(100, 100);
    Advance(100);
    EXPECT_TRUE(Fake().fileOpens.empty());
    EXPECT_EQ(State(), kMusicIdle);
}

TEST_F(Music, WithoutADeviceNothingIsOpenedOrFoundMissing) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 60000);
    Fake().deviceOpen = false;
    StartMusic();
    Advance(100);
    EXPECT_TRUE(Fake().fileOpens.empty());
    EXPECT_TRUE(GetMusicPlayer().unopenedTracks.none());
    Fake().deviceOpen = true;
    Advance(100);
    EXPECT_NE(TrackPlaying(), 0);
}

TEST_F(Music, ATrackThatDoesNotPlayAsksForTheDeviceAgain) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 60000);
    Fake().voicesStartPlaying = false;
    StartMusic();
    EXPECT_TRUE(GetPlaybackDeviceFollower().reselect);
    EXPECT_EQ(Fake().fileOpens.size(), 6u);  // every candidate tried
    EXPECT_EQ(State(), kMusicIdle);
    Advance(kDevicePollIntervalMs);
    EXPECT_EQ(Fake().selections, std::vector<std::string>{"Speakers"});
    Fake().voicesStartPlaying = true;
    Advance(1);
    EXPECT_NE(TrackPlaying(), 0);
}

TEST_F(Music, ARegionWithoutTracksStopsTheMusic) {
    DefineTracks({1, 2, 3, 4, 5, 8}, 60000);
    StartMusic();
    ASSERT_NE(TrackPlaying(), 0);
    SetScreenMode(kScreenGame);
    SetMusicRegions({Region(100, {})});
    StandOn(100, 100);
    Advance(1);
    EXPECT_EQ(TrackPlaying(), 0);
    EXPECT_EQ(State(), kMusicIdle);
}


TEST(MusicFolder, IsAFolderOfThatName) {
    TempWorkingFolder folder;
    const auto isFolder = GetAudioSeams().isFolder;  // the real one, outside the fake's tests
    EXPECT_FALSE(isFolder(kMusicFolder));
    folder.Write("assets/Music", std::string());  // a file of that name is no folder
    EXPECT_FALSE(isFolder(kMusicFolder));
    std::filesystem::remove("assets/Music");
    std::filesystem::create_directories("assets/Music");
    EXPECT_TRUE(isFolder(kMusicFolder));
}

TEST(MusicRegionsEqual, EveryFieldCounts) {
    const MusicRegion base = Region(100, {1, 2});
    std::vector<MusicRegion> changed(8, base);
    changed[0].kind = 0;
    changed[1].priority = 1;
    changed[2].tracks = {2, 1};
    changed[3].rects[0].colB = 106;
    changed[4].firstFadeOutMs = 1;
    changed[5].firstGapMs = 1;
    changed[6].changeGapMs = 1;
    changed[7].endLeadMs = 1;
    EXPECT_TRUE(MusicRegionsEqual(base, Region(100, {1, 2})));
    for (size_t i = 0; i < changed.size(); ++i) EXPECT_FALSE(MusicRegionsEqual(base, changed[i])) << i;
}
}  // namespace
