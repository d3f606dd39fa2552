// The built client plays what the server asks for. It runs as its own
// process under Xvfb against the loopback test server, logs in by typed
// keys, and OpenAL Soft writes its output into a file of the test's. The
// sound catalogue defines sound 134; a world update then names sound group
// 8, whose one member is 134, and that sound is heard, at its own pitch.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/sound_effects.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "state/audio_lists.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/scoped_env.h"
#include "support/sound_capture.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 15000;
constexpr const char* kProgram = "drevin-client-sound";
constexpr uint16_t kGroupOf134 = 8;
constexpr uint16_t kSound = 134;
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;

// No zones; one definition, sound 134 decoded into a buffer from its .wav.
NetworkMessage SoundCatalogue() {
    NetworkMessage message(MsgSoundCatalogue);
    message.PushU16(0);  // zones
    message.PushU16(kSound);
    message.PushU8(kSoundWavBuffered);
    message.PushU16(1);  // definitions
    return message;
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(SoundCatalogue());
    answers.push_back(SampleWorldUpdate(kOriginRow, kOriginCol));
    return answers;
}

// The stand-in sounds below root, and settings with the music off, so that
// only sound effects are heard, kept on while the window is in the
// background.
void PrepareSounds(const std::filesystem::path& root, const std::string& home) {
    TempFolder assets;
    ASSERT_TRUE(WriteStandInAssets(assets.Path()));
    std::filesystem::copy(assets.Path() / kSoundsFolder, root / kSoundsFolder,
                          std::filesystem::copy_options::recursive);
    ClientConfigFile(home) << "OPTION_SOUND_LEVEL=8\nOPTION_MUSIC_LEVEL=0\nOPTION_SOUND_IN_BACKGROUND=1\n";
}
}  // namespace

TEST(SoundProcess, AWorldUpdatesSoundGroupIsHeardAfterTheLogin) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built at " << StandInAssetsToolPath();

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    PrepareSounds(folder.Path(), home);
    const std::filesystem::path output = folder.Path() / "heard.wav";
    std::filesystem::path config;
    if (!WriteSoundOutputConfig(output, config)) GTEST_SKIP() << "the tests' OpenAL configuration names no output file";
    const ScopedEnv soundOutput("ALSOFT_CONF", config.c_str());  // the client inherits it

    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "listener", "secret1", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));

    // Logged in, with the catalogue and a world update without sounds: the
    // output runs and is silent.
    ASSERT_TRUE(WaitUntil([&] { return ReadCapturedSound(output).Seconds() >= 0.5; }, kWaitMs));
    const CapturedSound before = ReadCapturedSound(output);
    EXPECT_LT(PeakBetween(before, 0.0, 1e9), 0.001f);

    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    update.soundGroups = {0, kGroupOf134};  // group 0 is no sound
    TestServerSendMessage(WriteWorldUpdate(update));
    EXPECT_TRUE(WaitUntil([&] { return PeakBetween(ReadCapturedSound(output), before.Seconds(), 1e9) > 0.1f; },
                          kWaitMs))
        << "nothing was heard";

    // Sound 134 itself: the pitch of its file.
    ASSERT_TRUE(WaitUntil([&] { return ReadCapturedSound(output).Seconds() >= before.Seconds() + 1.0; }, kWaitMs));
    const double heard = TonePitchHz(ReadCapturedSound(output), before.Seconds());
    const double own = TonePitchHz(ReadCapturedSound(folder.Path() / SoundFilePath(kSound, kSoundWavBuffered)), 0.0);
    EXPECT_GT(own, 0.0);
    EXPECT_NEAR(heard, own, own * 0.02);

    EndClientSession(client);
}
