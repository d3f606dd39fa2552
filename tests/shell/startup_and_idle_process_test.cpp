// The built client with the full stand-in assets, as its own process under
// Xvfb: its start-up's failure lines come in the order of the start-up even
// though the sheets are decoded all at once; left alone on the login screen
// it still shows the caret's blink, shows typed text at once, and logs in to
// the loopback test server.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "platform/rect.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/received_frames.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"
#include "world/world_map_file.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-idle";
// Where the typed account name and the caret after it are drawn (the login
// window opens at the background's size, so view units are pixels).
constexpr AreaRect kNameText{195, 214, 120, 24};

bool SameIn(const sf::Image& a, const sf::Image& b, const AreaRect& r) {
    if (a.getSize() != b.getSize() || a.getSize().x < unsigned(r.left + r.width) ||
        a.getSize().y < unsigned(r.top + r.height))
        return false;
    for (unsigned y = unsigned(r.top); y < unsigned(r.top + r.height); ++y)
        for (unsigned x = unsigned(r.left); x < unsigned(r.left + r.width); ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
    return true;
}

std::vector<NetworkMessage> AcceptLogin(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(SampleWorldUpdate(1200, 1500));
    return answers;
}

bool HasLoginFrameWithName(const std::string& name) {
    for (const RecordedFrame& f : FramesOfType(LoginRequest)) {
        const std::string body(f.bytes.begin(), f.bytes.end());
        if (body.find(name) != std::string::npos) return true;
    }
    return false;
}

class StartupAndIdleProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        client_ = BuiltProgramPath("drevin-client");
        ASSERT_TRUE(std::filesystem::exists(client_));
        home_ = PrepareClientFolder(folder_.Path());
        ASSERT_TRUE(WriteStandInAssets(folder_.Path()));
    }
    TempWorkingFolder folder_;
    std::string client_;
    std::string home_;
};
}  // namespace

TEST_F(StartupAndIdleProcess, TheStartUpsFailureLinesComeInTheOrderOfItsSteps) {
    // A missing sheet (the sheets after it are not tried), a missing emblem,
    // then the missing world map, which ends the start-up.
    std::filesystem::remove(TextureSheetPath(SHEET_5000));
    std::filesystem::remove(TextureSheetPath(SHEET_FX4100));
    std::filesystem::remove(GuildEmblemPath(3));
    std::filesystem::remove(kWorldMapPath);
    const std::string errorsPath = (folder_.Path() / "errors.txt").string();
    const pid_t child = StartClient(client_, ClientLaunch{home_, errorsPath, 0, "", kProgram});
    ASSERT_GE(child, 0);
    const int status = WaitForExit(child, 20000);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "the client did not end";

    const std::string errors = ReadWholeFile(errorsPath);
    const size_t sheet = errors.find("Failed to load image \"assets/Graphics/5000.png\"");
    const size_t emblem = errors.find("Failed to load image \"assets/Emblems/Emblem3.png\"");
    const size_t map = errors.find("Failed to open 'assets/Drevin World'");
    ASSERT_NE(sheet, std::string::npos) << errors;
    ASSERT_NE(emblem, std::string::npos) << errors;
    ASSERT_NE(map, std::string::npos) << errors;
    EXPECT_LT(sheet, emblem);
    EXPECT_LT(emblem, map);
    EXPECT_EQ(errors.find("fx4100"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Failed to load image", sheet + 1), emblem) << errors;
}

TEST_F(StartupAndIdleProcess, TheIdleLoginScreenStillBlinksShowsTypingAndLogsIn) {
    const ClientSession client = LaunchClient(home_, kProgram, AcceptLogin, kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(WaitForTestServerHandshakes(1, kWaitMs));

    // Left alone, the form's caret goes out and comes back: the screen is
    // drawn again when what it shows changes, with no event at all. Seen as
    // the name's place changing and changing back to what it was.
    std::vector<sf::Image> seen;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const sf::Image now = CaptureWindow(window);
            if (now.getSize().x != 512) return false;
            if (seen.empty() || !SameIn(now, seen.back(), kNameText)) seen.push_back(now);
            return seen.size() >= 3 && SameIn(seen.back(), seen[seen.size() - 3], kNameText);
        },
        kWaitMs))
        << "the caret never blinked (" << seen.size() << " pictures)";
    ASSERT_GE(seen.size(), 2u);
    const sf::Image first = seen[seen.size() - 1], second = seen[seen.size() - 2];

    // A typed name is shown, whatever the caret does.
    SendText(window, "Idler");
    EXPECT_TRUE(WaitUntil(
        [&] {
            const sf::Image now = CaptureWindow(window);
            return !SameIn(now, first, kNameText) && !SameIn(now, second, kNameText);
        },
        kWaitMs))
        << "the typed name never showed";

    TypeLoginForm(window, "Idler", "secret");
    EXPECT_TRUE(WaitUntil([] { return HasLoginFrameWithName("Idler"); }, kWaitMs))
        << "no login request came";
    // The game screen takes the desktop's size and draws from the sheets.
    int width = 0, height = 0;
    EXPECT_TRUE(WaitUntil([&] { return WindowSize(window, width, height) && width > 512; }, kWaitMs));

    EndClientSession(client);
}
