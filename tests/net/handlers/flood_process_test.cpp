// The built client under a server's flood: run as its own process under
// Xvfb, logged in to the loopback test server by typed keys, it gets 4 KiB
// speech lines from a creature on screen as fast as it reads them for 15 s.
// Its resident memory stays within a bound of what it was before, as it
// reads no faster than its frames handle what it read; afterwards the
// connection carries on: a system line the server sends then is drawn, and
// a line said in the chat line reaches the server.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/flood_scene.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 20000;
constexpr const char* kProgram = "drevin-client-flood";
constexpr std::chrono::milliseconds kFloodTime{15000};
// What the client may hold more during the flood than before it: the inbox's
// 64 MiB and what handling the lines keeps, with room to spare. A client that
// queues whatever comes passes it within the flood's first seconds.
constexpr uint64_t kMemoryBound = 256ull * 1024 * 1024;

bool IsRed(sf::Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
}  // namespace

TEST(FloodProcess, AFloodOfSpeechIsReadNoFasterThanItIsHandledAndTheConnectionCarriesOn) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // No chat log: what it keeps of the lines is its own bound.
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home, "OPTION_LOG_TEXT=0\nOPTION_NAMES_ON=0\n"));
    const ClientSession client = LaunchAndLogIn(home, kProgram, AnswerFloodSceneLogin, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(WaitUntil([&] { return SceneGroundDrawn(window, 512, 512); }, kWaitMs)) << "no game screen";

    const FloodMemory memory = FloodAndWatchMemory(client.pid, kFloodTime, kWaitMs);
    ASSERT_GT(memory.before, 0u);
    EXPECT_TRUE(memory.ended) << "the flood did not end";
    EXPECT_LE(memory.peak - memory.before, kMemoryBound)
        << "resident " << memory.before / 1048576 << " MiB before the flood, " << memory.peak / 1048576
        << " MiB at most during it (" << memory.lines << " lines written)";
    EXPECT_GT(memory.lines, 1000u) << "the client read hardly any of the flood";

    // Afterwards: a system line is drawn red at the foot of the game area.
    NetworkMessage system(MsgSystemMessage);
    system.PushString("The flood is over.");
    TestServerSendMessage(system);
    const AreaRect foot{float(kSceneAreaX + 24), float(kSceneAreaY + 24 + 512 - 130), 512, 130};
    EXPECT_TRUE(WaitUntil([&] { return !FindPixels(CaptureWindow(window), foot, IsRed).Empty(); }, kWaitMs))
        << "the line sent after the flood is not drawn";
    // And a line said reaches the server.
    EXPECT_TRUE(SayInTheChatLine(window, "still here", kWaitMs)) << "the line said never came";

    EndClientSession(client);
}
