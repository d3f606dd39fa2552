// The built client as its own process under Xvfb on a machine that lacks
// things a player's machine may lack: a world map of another size, a sound
// device, the music folder, a sound file. It starts, logs in to the loopback
// test server and ends as usual, and its error stream holds one line for
// each lack rather than one for every frame, every device poll or every
// play.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_effects.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "state/audio_lists.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/received_frames.h"
#include "support/scoped_env.h"
#include "support/sound_capture.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "world/world_map_file.h"

namespace {
constexpr int kWaitMs = 15000;
constexpr const char* kProgram = "drevin-client-bare-machine";

std::vector<NetworkMessage> AcceptLogin(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(SampleWorldUpdate(1200, 1500));
    return answers;
}

constexpr uint16_t kSound = 134;
constexpr uint16_t kGroupOf134 = 8;
constexpr size_t kPlays = 100;

// The sound catalogue defines sound 134, decoded into a buffer from its
// .wav; the world update then names its group a hundred times.
std::vector<NetworkMessage> AcceptLoginAndPlay(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    NetworkMessage catalogue(MsgSoundCatalogue);
    catalogue.PushU16(0);  // zones
    catalogue.PushU16(kSound);
    catalogue.PushU8(kSoundWavBuffered);
    catalogue.PushU16(1);  // definitions
    answers.push_back(catalogue);
    WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
    update.soundGroups.assign(kPlays, kGroupOf134);
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class BareMachineProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        home_ = PrepareClientFolder(folder_.Path());
        ASSERT_TRUE(WriteStandInAssets(folder_.Path()));
        errorsPath_ = (folder_.Path() / "errors.txt").string();
    }
    // Logs in, waits for the game screen and for what the test waits for
    // while the client plays, then quits through the quit dialog; what the
    // client wrote to its error stream.
    std::string PlayAndQuit(TestServerResponder answers = AcceptLogin,
                            const std::function<void(const ClientSession&)>& whilePlaying = {}) {
        const ClientSession client = LaunchAndLogIn(home_, kProgram, answers, "Bare", "secret", kWaitMs, errorsPath_);
        EXPECT_TRUE(client.failure.empty()) << client.failure;
        if (!client.failure.empty()) return ReadWholeFile(errorsPath_);
        int width = 0, height = 0;
        EXPECT_TRUE(WaitUntil([&] { return WindowSize(client.window, width, height) && width > 512; }, kWaitMs))
            << "no game screen after the login";
        if (whilePlaying) whilePlaying(client);
        SendCloseRequest(client.window);  // on the game screen only the quit dialog opens
        SendKey(client.window, XK_Return);
        EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
        StopTestServer();
        return ReadWholeFile(errorsPath_);
    }
    // The client's sound played into a file of the test's folder through
    // the tests' OpenAL configuration (the client inherits it); false when
    // that configuration names no output file.
    bool PlayIntoAFile() {
        std::filesystem::path config;
        if (!WriteSoundOutputConfig(folder_.Path() / "heard.wav", config)) return false;
        soundOutput_.emplace("ALSOFT_CONF", config.c_str());
        return true;
    }
    TempWorkingFolder folder_;
    std::string home_;
    std::string errorsPath_;
    std::optional<ScopedEnv> soundOutput_;
};
}  // namespace

TEST_F(BareMachineProcess, AShortWorldMapAndNoSoundDeviceCostOneLineEach) {
    std::filesystem::resize_file(kWorldMapPath, 6000);  // row 0 only
    const std::filesystem::path config = folder_.Path() / "alsa-without-a-device.conf";
    WriteWholeFile(config, kAlsaWithoutADeviceConfig);
    const ScopedEnv soundOutput("ALSOFT_CONF", config.c_str());  // the client inherits both
    const ScopedEnv noLevel("ALSOFT_LOGLEVEL", nullptr);

    const std::string errors = PlayAndQuit();
    EXPECT_EQ(Count(errors, "'assets/Drevin World' holds 6000 bytes instead of 18000000: the cells past its end read 0\n"),
              1u)
        << errors;
    EXPECT_EQ(Count(errors, "No sound device could be opened: the client plays no sound until one can\n"), 1u)
        << errors;
    // The audio libraries' own lines, one batch per device poll before.
    EXPECT_EQ(Count(errors, "ALSA lib"), 0u) << errors;
    EXPECT_EQ(Count(errors, "AL lib"), 0u) << errors;
}

TEST_F(BareMachineProcess, AMissingMusicFolderIsReportedOnceAndNoTrackIsTried) {
    std::filesystem::remove_all("assets/Music");
    if (!PlayIntoAFile()) GTEST_SKIP() << "the tests' OpenAL configuration names no output file";

    const std::string errors = PlayAndQuit();
    EXPECT_EQ(Count(errors, "The music folder 'assets/Music' could not be opened: the client plays no music\n"), 1u)
        << errors;
    // The window library names each track file it could not open.
    EXPECT_EQ(Count(errors, "assets/Music/"), 0u) << errors;
}

TEST_F(BareMachineProcess, AMissingSoundFileIsReportedOnceHoweverOftenItIsPlayed) {
    std::filesystem::remove(SoundFilePath(kSound, kSoundWavBuffered));
    if (!PlayIntoAFile()) GTEST_SKIP() << "the tests' OpenAL configuration names no output file";
    // Sounds on, kept on while the window is in the background.
    ClientConfigFile(home_) << "OPTION_SOUND_LEVEL=8\nOPTION_MUSIC_LEVEL=0\nOPTION_SOUND_IN_BACKGROUND=1\n";

    const std::string errors = PlayAndQuit(AcceptLoginAndPlay, [](const ClientSession& client) {
        // The client asks for the server's clock once the login is accepted,
        // and again when the first world update has been taken whole, its
        // sounds played.
        EXPECT_TRUE(WaitUntil([&] { return FramesOfType(TimeSyncRequest, client.framesBefore).size() >= 2; }, kWaitMs))
            << "the world update was not taken";
    });
    // The window library names the file each time it cannot open it.
    EXPECT_EQ(Count(errors, SoundFilePath(kSound, kSoundWavBuffered)), 1u) << errors;
}
