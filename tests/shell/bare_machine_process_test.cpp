// The built client as its own process under Xvfb on a machine that lacks
// things a player's machine may lack: a world map of another size, a sound
// device, the music folder. It starts, logs in to the loopback test server
// and ends as usual, and its error stream holds one line for each lack
// rather than one for every frame or every device poll.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/client_session.h"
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
    // Logs in, waits for the game screen, then quits through the quit
    // dialog; what the client wrote to its error stream.
    std::string PlayAndQuit() {
        const ClientSession client = LaunchAndLogIn(home_, kProgram, AcceptLogin, "Bare", "secret", kWaitMs, errorsPath_);
        EXPECT_TRUE(client.failure.empty()) << client.failure;
        if (!client.failure.empty()) return ReadWholeFile(errorsPath_);
        int width = 0, height = 0;
        EXPECT_TRUE(WaitUntil([&] { return WindowSize(client.window, width, height) && width > 512; }, kWaitMs))
            << "no game screen after the login";
        SendCloseRequest(client.window);  // on the game screen only the quit dialog opens
        SendKey(client.window, XK_Return);
        EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
        StopTestServer();
        return ReadWholeFile(errorsPath_);
    }
    TempWorkingFolder folder_;
    std::string home_;
    std::string errorsPath_;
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

TEST_F(BareMachineProcess, AMissingMusicFolderIsTriedEveryFewSecondsNotEveryFrame) {
    std::filesystem::remove_all("assets/Music");
    const std::filesystem::path output = folder_.Path() / "heard.wav";
    std::filesystem::path config;
    if (!WriteSoundOutputConfig(output, config)) GTEST_SKIP() << "the tests' OpenAL configuration names no output file";
    const ScopedEnv soundOutput("ALSOFT_CONF", config.c_str());

    const auto start = std::chrono::steady_clock::now();
    const std::string errors = PlayAndQuit();
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The window library names each track it could not open: the six of
    // the region that plays at the first try, and again each 5 s.
    const size_t tries = 1 + size_t(ran.count() / 5000);
    EXPECT_GE(Count(errors, "assets/Music/"), 6u) << errors;
    EXPECT_LE(Count(errors, "assets/Music/"), 6 * tries) << ran.count() << " ms:\n" << errors;
}
