// A server text as long as a message keeps it, in the built client: the
// client runs as its own process under Xvfb against the loopback test
// server. Beside the old rings trader, Action > Trade asks for the trader's
// offer, and the server answers with a heading of 4 KiB. The window shows
// the heading up to its right edge, and the screen beyond that edge is as it
// was before the window opened.
#include <gtest/gtest.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/menu_bar_clicks.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"
#include "ui/screen/menu_bar_model.h"
#include "world/fonts.h"

namespace {
constexpr int kWaitMs = 10000;
// Where the settings put the trader's window (UI scale 1: pixels), beside
// the world view; 238 wide, its heading centred 22 units below its top.
constexpr int kPageX = 700;
constexpr int kPageY = 100;
constexpr int kPageWidth = 238;
// The heading's rows, and the screen beside the window's right edge.
constexpr int kHeadingTop = kPageY + 18;
constexpr int kHeadingHeight = 36;
constexpr int kBesideX = kPageX + kPageWidth + 4;
constexpr int kBesideWidth = 200;

std::vector<NetworkMessage> TraderAnswer(const NetworkMessage& request) {
    if (request.type == LoginRequest) {
        WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
        update.proximity.atSpecialTrader = true;
        std::vector<NetworkMessage> answers = SampleLoginAccepted();
        answers.push_back(WriteWorldUpdate(update));
        return answers;
    }
    if (request.type != ActionRequest) return {};
    NetworkMessage offer(MsgRingTraderOffer);
    offer.PushString(std::string(4096, 'W'));
    return {offer};
}

bool Dark(sf::Color c) { return c.r < 120 && c.g < 120 && c.b < 120; }

class ServerTextsProcess : public ::testing::Test {
protected:
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }
    TempWorkingFolder folder_;
    ClientSession client_;
};
}  // namespace

TEST_F(ServerTextsProcess, ATradersHeadingOfFourKibibytesEndsAtItsWindowsEdge) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    const std::string home = PrepareClientFolder(folder_.Path());
    const std::string place = "CUSTOM_TRADE_WINDOW_POSITION=" + std::to_string(kPageX) + "," + std::to_string(kPageY) + "\n";
    ASSERT_TRUE(PrepareGameScene(folder_.Path(), home, place));
    client_ = LaunchAndLogIn(home, "drevin-client-long-heading", TraderAnswer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client_.failure.empty()) << client_.failure;
    const unsigned long window = client_.window;
    ASSERT_TRUE(WaitUntil([&] {
        const sf::Image image = CaptureWindow(window);
        return image.getSize().x >= unsigned(kBesideX + kBesideWidth) &&
               Near(image.getPixel(unsigned(kSceneWorldViewX + 100), unsigned(kSceneWorldViewY + 100)), kSceneGround);
    }, kWaitMs)) << "the game screen never showed, or has no room beside the window";
    const std::vector<sf::Color> beside = CaptureArea(window, kBesideX, kHeadingTop, kBesideWidth, kHeadingHeight);
    ASSERT_FALSE(beside.empty());

    // The menu bar laid out as the client lays it out, with the same fonts.
    ASSERT_TRUE(LoadFonts());
    const sf::Vector2u size = CaptureWindow(window).getSize();
    BuildMenuBarFor(float(size.x), float(size.y));
    ASSERT_TRUE(ChooseFromMenuBar(window, kActionMenu, kTradeRow, kWaitMs)) << "no Trade row in the Action menu";
    // The heading's letters reach the last units before the window's edge.
    const AreaRect edge{float(kPageX + kPageWidth - 30), float(kHeadingTop), 28, float(kHeadingHeight)};
    ASSERT_TRUE(WaitUntil([&] { return !FindPixels(CaptureWindow(window), edge, Dark).Empty(); }, kWaitMs))
        << "the heading was not drawn up to the window's edge";
    EXPECT_TRUE(CaptureArea(window, kBesideX, kHeadingTop, kBesideWidth, kHeadingHeight) == beside)
        << "the heading runs on past the window's edge";
}
