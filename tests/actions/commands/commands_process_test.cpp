// Slash commands in the built client, as a player meets them: the client runs
// as its own process under Xvfb against the loopback test server and logs in
// by typed keys. "/help" typed into the chat line reaches the server as the
// help request; "/kick" starts a target mode, and a click on the creature
// drawn beside the player sends the target action at that creature.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/received_frames.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-commands";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
constexpr uint16_t kGaperId = 77;

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    InitScreenCellGeometry();
    update.creatures.push_back(StandingGaper(uint16_t(FindScreenCell(15, 13)), kGaperId));  // two rows further on the map
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

// Whether a frame with exactly these bytes arrived after index from.
bool FrameArrived(const std::vector<uint8_t>& bytes, std::size_t from) {
    const std::vector<RecordedFrame> frames = ClientFrames();
    for (std::size_t i = from; i < frames.size(); ++i) {
        if (frames[i].bytes == bytes) return true;
    }
    return false;
}

// In hotkey mode Enter opens the chat line; the second Enter hands it on.
void TypeChatLine(unsigned long window, const std::string& line) {
    SendKey(window, XK_Return);
    SendText(window, line);
    SendKey(window, XK_Return);
}
}  // namespace

TEST(CommandsProcess, TypedCommandsAndAClickOnACreatureReachTheServer) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // In hotkey mode, walking by path.
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home, "OPTION_HOTKEYS=1\nOPTION_PATH_MOVEMENT=1\n"));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    // Logged in once the creature shows on the game area.
    const AreaRect gameArea{float(kSceneWorldViewX + 1), float(kSceneWorldViewY + 14), 512, 512};
    PixelBox creature;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const sf::Image shot = CaptureWindow(window);
            if (shot.getSize().x <= 600) return false;
            creature = FindPixels(shot, gameArea, [](sf::Color c) { return Near(c, kSceneCreature); });
            return !creature.Empty();
        },
        kWaitMs))
        << "the creature never showed";

    // "/help": the help request, action 48.
    std::size_t seen = ClientFrames().size();
    TypeChatLine(window, "/help");
    NetworkMessage help(ActionRequest);
    help.PushU8(48);
    EXPECT_TRUE(WaitUntil([&] { return FrameArrived(help.Serialize(), seen); }, kWaitMs)) << "no help request";

    // "/kick" waits for a click; the click on the creature sends target
    // action 220 at its id. A click that the action cooldown of the help
    // request still refuses leaves the mode waiting, so it is made again.
    seen = ClientFrames().size();
    TypeChatLine(window, "/kick");
    NetworkMessage kick(TargetActionRequest);
    kick.PushU16(220);
    kick.PushU16(kGaperId);
    const int x = creature.left + creature.Width() / 2;
    const int y = creature.top + creature.Height() / 2;
    EXPECT_TRUE(WaitUntil(
        [&] {
            SendClick(window, x, y);
            return WaitUntil([&] { return FrameArrived(kick.Serialize(), seen); }, 400);
        },
        kWaitMs))
        << "no target action";

    // The mode ended with the request: the next click on the creature walks.
    seen = ClientFrames().size();
    SendClick(window, x, y);
    EXPECT_FALSE(WaitForFrameOfType(WalkToRequest, seen, kWaitMs).empty())
        << "the click after the target action did not walk";
    EXPECT_FALSE(FrameArrived(kick.Serialize(), seen));

    EXPECT_GT(ClientFrames().size(), client.framesBefore);
    EndClientSession(client);
}
