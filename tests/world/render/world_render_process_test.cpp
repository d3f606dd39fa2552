// The built client draws the world where the server's world update puts it:
// the client runs as its own process under Xvfb, logs in to the loopback test
// server by typed keys, and the screenshot of its game area shows the ground
// of the map around the player and a creature on the cell the update named.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "data/sprite_frames.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "process_world.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-render";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
using namespace process_world;

// The cell two rows below the player on the map.
int CreatureCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    CreatureRecord gaper;
    gaper.cell = uint16_t(CreatureCell());
    gaper.creatureKey = 77;
    gaper.creatureId = 77;
    gaper.kind = kGaper;
    gaper.facing = 2;
    gaper.stepDirection = 4;
    gaper.hp = gaper.maxHp = 50;
    update.creatures.push_back(gaper);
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
    PrepareWorld(folder.Path(), home);
    pid_t child = -1;
    const unsigned long window = StartClientInWorld(home, kProgram, Answer, child, kWaitMs);
    ASSERT_NE(window, 0u);

    // Where the game area's view-space points land in the window.
    const int areaX = kAreaX, areaY = kAreaY;
    InitScreenCellGeometry();
    InitPictureTables(0, 0, 0);
    const PictureRect ground = ScreenCellRect(FindScreenCell(10, 10));  // no creature stands there
    const PictureRect cell = ScreenCellRect(CreatureCell());
    const PictureRect picture = CreatureFrame(kGaper, 2, 0);
    // Centred on its cell and standing on the cell's bottom edge.
    const int creatureX = areaX + cell.left - (picture.width - cell.width) / 2;
    const int creatureY = areaY + cell.top + cell.height - picture.height;

    sf::Image shot;
    ASSERT_TRUE(TypeLoginUntilSent(window, "Walker", "secret", 0, kWaitMs));
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            return shot.getSize().x > 600 &&
                   Near(shot.getPixel(unsigned(areaX + ground.left + 30), unsigned(areaY + ground.top + 40)), kGround);
        },
        kWaitMs))
        << "the ground of the map never showed";

    const PixelBox creature = FindPixels(shot, {float(kWorldViewX + 1), float(kWorldViewY + 14), 512, 512},
                                         [](sf::Color c) { return Near(c, kCreature); });
    ASSERT_FALSE(creature.Empty()) << "no creature drawn";
    EXPECT_EQ(creature.left, creatureX);
    EXPECT_EQ(creature.top, creatureY);
    EXPECT_EQ(creature.Width(), picture.width);
    EXPECT_EQ(creature.Height(), picture.height);

    kill(child, SIGKILL);
    WaitForExit(child, kWaitMs);
    StopTestServer();
}
