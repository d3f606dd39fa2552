// The audio objects on OpenAL Soft writing its output into a file: what a
// voice plays is heard in the file, and moving to the default device keeps
// the voices as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/openal_devices.h"
#include "platform/sound_objects.h"
#include "support/own_process_test.h"
#include "support/scoped_env.h"
#include "support/sound_capture.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {
constexpr int kWaitMs = 5000;

class SoundObjects : public testing::Test {
protected:
    void SetUp() override {
        output_ = UseOwnSoundOutput();
        if (output_.empty()) GTEST_SKIP() << "the tests' OpenAL configuration names no output file";
        ASSERT_TRUE(ReopenPlaybackDevice());  // the output file starts afresh
        ASSERT_TRUE(WriteToneFile(folder_.Path() / "short.wav", 440.0, 0.3, 0.5));
        ASSERT_TRUE(WriteToneFile(folder_.Path() / "long.wav", 330.0, 4.0, 0.5));
    }
    std::string File(const char* name) const { return (folder_.Path() / name).string(); }
    CapturedSound Captured() const { return ReadCapturedSound(output_); }
    // Waits until the output holds a sample of at least level after the time.
    bool WaitForSoundAfter(double seconds, float level = 0.2f) const {
        return WaitUntil([&] { return PeakBetween(Captured(), seconds, 1e9) >= level; }, kWaitMs);
    }

    std::filesystem::path output_;
    TempFolder folder_;
};

TEST_F(SoundObjects, AVoiceOnABufferIsHeardOnceItPlaysAndStopsAtItsEnd) {
    const int32_t buffer = LoadSampleBuffer(File("short.wav"));
    ASSERT_NE(buffer, kNoSoundObject);
    EXPECT_EQ(SampleBufferDurationUs(buffer), 300000);
    const int32_t voice = CreateBufferVoice(buffer);
    ASSERT_NE(voice, kNoSoundObject);
    EXPECT_EQ(VoiceDurationMs(voice), 300);
    // A stopped voice is silence.
    ASSERT_TRUE(WaitUntil([&] { return Captured().Seconds() >= 0.2; }, kWaitMs));
    const CapturedSound before = Captured();
    EXPECT_LT(PeakBetween(before, 0.0, 1e9), 0.001f);

    PlayVoice(voice);
    EXPECT_EQ(GetVoiceStatus(voice), VoiceStatus::Playing);
    EXPECT_TRUE(WaitForSoundAfter(before.Seconds()));
    EXPECT_TRUE(WaitUntil([&] { return GetVoiceStatus(voice) == VoiceStatus::Stopped; }, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return Captured().Seconds() >= before.Seconds() + 0.6; }, kWaitMs));
    EXPECT_NEAR(TonePitchHz(Captured(), before.Seconds()), 440.0, 5.0);
    FreeVoice(voice);
    FreeSampleBuffer(buffer);
    EXPECT_EQ(GetVoiceStatus(voice), VoiceStatus::Stopped);
}

TEST_F(SoundObjects, TheVolumeScalesWhatIsHeard) {
    const int32_t buffer = LoadSampleBuffer(File("long.wav"));
    const int32_t voice = CreateBufferVoice(buffer);
    SetVoiceVolume(voice, 25.0f);
    PlayVoice(voice);
    ASSERT_TRUE(WaitUntil([&] { return VoiceOffsetMs(voice) >= 600; }, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return Captured().Seconds() >= 0.6; }, kWaitMs));
    const float quiet = PeakBetween(Captured(), 0.0, 1e9);
    EXPECT_GT(quiet, 0.05f);
    EXPECT_LT(quiet, 0.2f);  // a quarter of the tone's 0.5
    FreeVoice(voice);
    FreeSampleBuffer(buffer);
}

TEST_F(SoundObjects, MovingToTheDefaultDeviceKeepsEachVoiceWhereItWas) {
    const int32_t stream = CreateStreamVoice();
    ASSERT_TRUE(OpenVoiceFile(stream, File("long.wav")));
    PlayVoice(stream);
    const int32_t buffer = LoadSampleBuffer(File("long.wav"));
    const int32_t paused = CreateBufferVoice(buffer);
    PlayVoice(paused);
    PauseVoice(paused);
    const int32_t stopped = CreateBufferVoice(buffer);
    ASSERT_TRUE(WaitUntil([&] { return VoiceOffsetMs(stream) >= 500; }, kWaitMs));
    const int64_t offset = VoiceOffsetMs(stream);

    ASSERT_TRUE(ReopenPlaybackDevice());
    EXPECT_EQ(OpenAlPlaybackDeviceInUse(), OpenAlDefaultPlaybackDevice());
    EXPECT_EQ(GetVoiceStatus(stream), VoiceStatus::Playing);
    EXPECT_GE(VoiceOffsetMs(stream), offset);
    EXPECT_LT(VoiceOffsetMs(stream), offset + 1000);
    EXPECT_EQ(VoiceDurationMs(stream), 4000);
    EXPECT_EQ(GetVoiceStatus(paused), VoiceStatus::Paused);
    EXPECT_EQ(GetVoiceStatus(stopped), VoiceStatus::Stopped);
    // The output started afresh with the device, and the stream is heard in it.
    EXPECT_TRUE(WaitForSoundAfter(0.0));
    // The buffer came back with its samples.
    EXPECT_EQ(SampleBufferDurationUs(buffer), 4000000);
    PlayVoice(stopped);
    EXPECT_EQ(GetVoiceStatus(stopped), VoiceStatus::Playing);
    for (int32_t voice : {stream, paused, stopped}) FreeVoice(voice);
    FreeSampleBuffer(buffer);
}

TEST_F(SoundObjects, FilesThatCannotBeReadMakeNothing) {
    folder_.Write("text.wav", std::string("not a sound"));
    EXPECT_EQ(LoadSampleBuffer(File("missing.wav")), kNoSoundObject);
    EXPECT_EQ(LoadSampleBuffer(File("text.wav")), kNoSoundObject);
    EXPECT_EQ(CreateBufferVoice(kNoSoundObject), kNoSoundObject);
    const int32_t stream = CreateStreamVoice();
    ASSERT_TRUE(OpenVoiceFile(stream, File("long.wav")));
    EXPECT_FALSE(OpenVoiceFile(stream, File("missing.ogg")));
    PlayVoice(stream);  // the file it had is gone with the failed open
    EXPECT_EQ(GetVoiceStatus(stream), VoiceStatus::Stopped);
    EXPECT_EQ(VoiceDurationMs(stream), 0);
    FreeVoice(stream);
}

TEST_F(SoundObjects, TheDeviceInUseIsTheDefaultOneOfTheDevicesListed) {
    const std::vector<std::string> names = OpenAlPlaybackDeviceNames();
    const std::string chosen = OpenAlDefaultPlaybackDevice();
    EXPECT_FALSE(chosen.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), chosen), names.end());
    EXPECT_TRUE(IsPlaybackDeviceOpen());
    EXPECT_EQ(OpenAlPlaybackDeviceInUse(), chosen);
}
}  // namespace

// OpenAL reads its configuration once a process, and the other tests of
// this program play into a file: each of these runs in a process of its own,
// started afresh for it, which chooses no device at all.
TEST(SoundObjectsWithoutADevice, MakeNothingAndNeverFail) {
    RunInOwnProcess([] {
        ASSERT_TRUE(UseNoSoundDevice()) << "this process already chose its sound output";
        TempFolder folder;
        ASSERT_TRUE(WriteToneFile(folder.Path() / "short.wav", 440.0, 0.3, 0.5));
        EXPECT_EQ(OpenAlDefaultPlaybackDevice(), "");
        EXPECT_FALSE(IsPlaybackDeviceOpen());
        EXPECT_EQ(LoadSampleBuffer((folder.Path() / "short.wav").string()), kNoSoundObject);
        EXPECT_EQ(CreateStreamVoice(), kNoSoundObject);
        EXPECT_FALSE(ReopenPlaybackDevice());
        EXPECT_EQ(OpenAlPlaybackDeviceInUse(), "");
        // Unknown handles are ignored.
        PlayVoice(kNoSoundObject);
        EXPECT_EQ(GetVoiceStatus(kNoSoundObject), VoiceStatus::Stopped);
    });
}

TEST(SoundObjectsWithoutADevice, TheErrorStreamGetsOneLineAboutItPerRun) {
    RunInOwnProcess([] {
        // The player's own log level would let OpenAL's lines through.
        const ScopedEnv noLevel("ALSOFT_LOGLEVEL", nullptr);
        ASSERT_TRUE(UseAlsaWithoutADevice()) << "this process already chose its sound output";
        // The device follower's calls, as often as a few seconds of its retries.
        testing::internal::CaptureStderr();
        for (int attempt = 0; attempt < 12; ++attempt) {
            OpenAlDefaultPlaybackDevice();
            OpenAlPlaybackDeviceInUse();
            EXPECT_FALSE(ReopenPlaybackDevice());
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "No sound device could be opened: the client plays no sound until one can\n");
    });
}
