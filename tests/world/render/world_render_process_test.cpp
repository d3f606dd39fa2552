// The built client draws the world where the server's world update puts it:
// the client runs as its own process under Xvfb, logs in to the loopback test
// server by typed keys, and the screenshot of its game area shows the ground
// of the map around the player and a creature on the cell the update named.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-render";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;

// The cell two rows below the player on the map.
int CreatureCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    update.creatures.push_back(StandingGaper(uint16_t(CreatureCell()), 77));
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}
}  // namespace

TEST(WorldRenderProcess, TheGroundAndACreatureShowWhereTheWorldUpdatePutThem) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    InitScreenCellGeometry();
    const PictureRect ground = ScreenCellRect(FindScreenCell(10, 10));  // no creature stands there
    const PictureRect drawn = DrawnGaperRect(CreatureCell());

    sf::Image shot;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            return shot.getSize().x > 600 && Near(shot.getPixel(unsigned(kSceneAreaX + ground.left + 30),
                                                                unsigned(kSceneAreaY + ground.top + 40)),
                                                  kSceneGround);
        },
        kWaitMs))
        << "the ground of the map never showed";

    const PixelBox creature =
        FindPixels(shot, {float(kSceneWorldViewX + 1), float(kSceneWorldViewY + 14), 512, 512},
                   [](sf::Color c) { return Near(c, kSceneCreature); });
    ASSERT_FALSE(creature.Empty()) << "no creature drawn";
    EXPECT_EQ(creature.left, drawn.left);
    EXPECT_EQ(creature.top, drawn.top);
    EXPECT_EQ(creature.Width(), drawn.width);
    EXPECT_EQ(creature.Height(), drawn.height);

    EndClientSession(client);
}
