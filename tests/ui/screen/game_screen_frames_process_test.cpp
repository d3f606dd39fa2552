// The built client draws the game screen only when its picture changes: it
// runs as its own process under Xvfb against the loopback test server, logs
// in by typed keys, and while the player stands in a still world the window
// shows few new frames (the repair twice a second); a keypad step reaches
// the server, whose new world update is drawn at once, the creature a cell
// further on the screen.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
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
#include "support/x11_probe.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-frames";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
// The creature's world cell: two rows below the player at the start.
constexpr int kCreatureRow = kOriginRow + 15;
constexpr int kCreatureCol = kOriginCol + 13;

// The server's player, moved by the steps (the server answers on its own thread).
std::mutex g_playerLock;
ServerPlayer g_player{kOriginRow, kOriginCol};

NetworkMessage WorldAround(const ServerPlayer& player) {
    WorldUpdateRecord update = SampleWorldRecord(player.row, player.col);
    const int cell = FindScreenCell(kCreatureRow - player.row, kCreatureCol - player.col);
    if (cell >= 0) update.creatures.push_back(StandingGaper(uint16_t(cell), 77));
    return WriteWorldUpdate(update);
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    std::lock_guard<std::mutex> lock(g_playerLock);
    if (request.type == LoginRequest) {
        std::vector<NetworkMessage> answers = SampleLoginAccepted();
        answers.push_back(WorldAround(g_player));
        return answers;
    }
    if (MoveServerPlayer(request, g_player)) return {WorldAround(g_player)};
    return {};
}

// The creature's colour in the middle of where it stands on the cell.
bool ShowsCreatureOn(const sf::Image& shot, int cell) {
    const PictureRect drawn = DrawnGaperRect(cell);
    const int x = drawn.left + drawn.width / 2, y = drawn.top + drawn.height / 2;
    return x >= 0 && y >= 0 && x < int(shot.getSize().x) && y < int(shot.getSize().y) &&
           Near(shot.getPixel(unsigned(x), unsigned(y)), kSceneCreature);
}
}  // namespace

TEST(GameScreenFrames, AStillWorldShowsFewFramesAndAStepIsDrawnAtOnce) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    InitScreenCellGeometry();
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home, "OPTION_KEYPAD_CONTROL=1\n"));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    const int startCell = FindScreenCell(kCreatureRow - kOriginRow, kCreatureCol - kOriginCol);
    ASSERT_TRUE(WaitUntil([&] { return ShowsCreatureOn(CaptureWindow(window), startCell); }, kWaitMs))
        << "the creature never showed";

    // Standing in a world where nothing moves: the window is repaired twice a
    // second, where it used to be drawn 60 times.
    const int still = FramesShown(window, 2000);
    ASSERT_GE(still, 0) << "no damage extension";
    EXPECT_LE(still, 12) << "frames shown in 2 s of standing still";

    // Keypad 2 steps down the screen (code 8: a row and a column back on the
    // map); the new world update is drawn with the creature a cell further.
    const size_t seen = ClientFrames().size();
    SendKey(window, XK_KP_Down);
    NetworkMessage step(ActionRequest);
    step.PushU8(8);
    EXPECT_EQ(WaitForFrameOfType(ActionRequest, seen, kWaitMs), step.Serialize());
    const int movedCell = FindScreenCell(kCreatureRow - (kOriginRow - 1), kCreatureCol - (kOriginCol - 1));
    ASSERT_GE(movedCell, 0);
    sf::Image shot;
    EXPECT_TRUE(WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            return ShowsCreatureOn(shot, movedCell) && !ShowsCreatureOn(shot, startCell);
        },
        kWaitMs))
        << "the step's world update was not drawn";

    EndClientSession(client);
}
