// The sound player and the music player on the real audio objects, with the
// stand-in assets and OpenAL Soft writing the output into a file: a sound
// played is heard, for every kind of definition, and the music fades in.
#include <gtest/gtest.h>

#include <chrono>

#include "audio/audio_seams.h"
#include "audio/music.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "platform/sound_objects.h"
#include "shell/base/screen_mode.h"
#include "state/game_options.h"
#include "state/audio_lists.h"
#include "support/own_process_test.h"
#include "support/seam_guard.h"
#include "support/sound_capture.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {
constexpr int kWaitMs = 5000;

class AudioOutput : public testing::Test {
protected:
    void SetUp() override {
        output_ = UseOwnSoundOutput();
        if (output_.empty()) GTEST_SKIP() << "the tests' OpenAL configuration names no output file";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built at " << StandInAssetsToolPath();
        ASSERT_TRUE(WriteStandInAssets(folder_.Path()));
        ASSERT_TRUE(ReopenPlaybackDevice());  // the output file starts afresh
        GetGameOptions().soundLevel = 8;
        GetGameOptions().musicLevel = 8;
        SetWindowFocused(true);
        SetScreenMode(kScreenLogin);
        ResetSoundEffects();
        InitMusic();
    }
    void TearDown() override {
        ResetSoundEffects();
        InitMusic();
        SetSoundDefinitions({});
        GetGameOptions() = GameOptions{};
    }
    CapturedSound Captured() const { return ReadCapturedSound(output_); }
    // Runs the frame's sound-effect step, and the music's when asked, while
    // waiting.
    static bool PumpUntil(const std::function<bool()>& condition, bool music = false) {
        return WaitUntil(
            [&] {
                UpdateSoundEffects();
                if (music) UpdateMusic();
                return condition();
            },
            kWaitMs);
    }

    std::filesystem::path output_;
    TempWorkingFolder folder_;
};

TEST_F(AudioOutput, ASoundOfEveryKindIsHeard) {
    for (uint8_t kind : {kSoundWavBuffered, kSoundWavStreamed, kSoundOggBuffered, kSoundOggStreamed}) {
        SCOPED_TRACE(int(kind));
        // After the sound before has ended, a tenth of a second of silence.
        ASSERT_TRUE(PumpUntil([&] { return ActiveSoundList().empty() && ActiveStreamList().empty(); }));
        const double quietFrom = Captured().Seconds();
        ASSERT_TRUE(PumpUntil([&] {
            const CapturedSound sound = Captured();
            return sound.Seconds() >= quietFrom + 0.1 && PeakBetween(sound, sound.Seconds() - 0.1, 1e9) < 0.001f;
        }));
        const double start = Captured().Seconds();
        SetSoundDefinitions({{200, kind}});
        PlaySoundById(200);
        EXPECT_EQ(ActiveSoundList().size() + ActiveStreamList().size(), 1u);
        EXPECT_TRUE(PumpUntil([&] { return PeakBetween(Captured(), start, 1e9) > 0.1f; }));
    }
}

// The music player's clock, held still by the fade test between its steps.
std::chrono::steady_clock::time_point g_musicNow;
std::chrono::steady_clock::time_point MusicNow() { return g_musicNow; }

TEST_F(AudioOutput, TheLoginMusicFadesIn) {
    // The fade follows the music player's clock, which stands still at each
    // stage of the fade while the output is heard: what a stage sounds like
    // then does not depend on how soon a busy machine mixes it.
    SeamGuard<AudioSeams> seams(GetAudioSeams());
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    g_musicNow = start;
    GetAudioSeams().steadyNow = MusicNow;
    // Sound effects play nothing here: only the music is heard.
    StartMusic();
    ASSERT_NE(GetMusicPlayer().state, kMusicIdle);
    // The loudness at that time into the fade; what was mixed before the
    // step (up to a tenth of a second) is left out.
    const auto heardAt = [&](int ms) {
        g_musicNow = start + std::chrono::milliseconds(ms);
        UpdateMusic();
        const double from = Captured().Seconds() + 0.1;
        EXPECT_TRUE(PumpUntil([&] { return Captured().Seconds() >= from + 0.3; }, true));
        return RmsBetween(Captured(), from, from + 0.3);
    };
    const float early = heardAt(200);
    const float middle = heardAt(700);
    EXPECT_EQ(GetMusicPlayer().state, kMusicFadingIn);
    const float late = heardAt(1350);
    EXPECT_GT(late, 0.05f);
    EXPECT_LT(early, late * 0.5f);
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, late);
    EXPECT_EQ(GetMusicPlayer().state, kMusicPlaying);
}
}  // namespace

namespace {
// Start-up's audio steps and twenty frames, in a process without a device.
void StartUpAndFramesWithoutADevice() {
    ASSERT_TRUE(UseNoSoundDevice()) << "this process already chose its sound output";
    TempWorkingFolder folder;
    ASSERT_TRUE(WriteStandInAssets(folder.Path()));
    SetScreenMode(kScreenLogin);
    InitPlaybackDevice();
    EXPECT_TRUE(GetPlaybackDeviceFollower().failed);
    EXPECT_TRUE(ResetSoundEffects());
    EXPECT_TRUE(InitMusic());
    StartMusic();
    SetSoundDefinitions({{200, kSoundWavBuffered}, {201, kSoundOggStreamed}});
    EXPECT_EQ(PlaySound(200, true), 0);
    EXPECT_EQ(PlaySound(201, true), 0);
    for (int frame = 0; frame < 20; ++frame) {
        UpdateSoundEffects();
        UpdateMusic();
        FollowPlaybackDevice();
    }
    EXPECT_EQ(GetMusicPlayer().state, kMusicIdle);
    EXPECT_TRUE(ActiveSoundList().empty());
}
}  // namespace

// OpenAL reads its configuration once a process, and the other tests of
// this program play into a file: this one runs in a process of its own,
// started afresh for it, which chooses no device at all, and leaves the
// audio of this process as it found it.
TEST(AudioWithoutADevice, StartUpAndFramesRunSilently) {
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built at " << StandInAssetsToolPath();
    RunInOwnProcess(StartUpAndFramesWithoutADevice);
}
