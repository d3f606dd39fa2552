// The game screen in the built client, as a player meets it: the client runs
// as its own process under Xvfb against the loopback test server. After the
// login the test opens the inventory window from the menu bar with the
// mouse, drags it by its title bar, quits through the menu bar, starts the
// client again and finds the window where it was left, as config.cfg kept it.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/dejavu_fonts.h"
#include "support/menu_bar_clicks.h"
#include "support/pixel_region.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "ui/screen/menu_bar_model.h"
#include "world/fonts.h"

namespace {
constexpr int kWaitMs = 15000;
constexpr const char* kProgram = "drevin-client-game-screen";

std::vector<NetworkMessage> AcceptLogin(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    NetworkMessage answer(MsgLoginResult);
    answer.PushU8(1);
    return {answer};
}

// The title bar's light grey, between its top and bottom lines.
bool IsTitleBar(sf::Color c) { return c.r > 215 && c.r == c.g && c.g == c.b; }

struct Client {
    pid_t pid = -1;
    unsigned long window = 0;
    int width = 0;
    int height = 0;
    std::string failure;
};

// Starts the client, logs in through the form and waits for the game screen.
Client StartAndLogIn(const std::string& home) {
    const ClientSession session = LaunchAndLogIn(home, kProgram, AcceptLogin, "Wanderer", "secret", kWaitMs);
    Client client{session.pid, session.window, 0, 0, session.failure};
    if (!client.failure.empty()) return client;
    WaitUntil([&] { return WindowSize(client.window, client.width, client.height) && client.width > 512; }, kWaitMs);
    return client;
}

// The picture shows a title bar across the inventory's width at (x, y).
bool InventoryTitleBarAt(const Client& client, int x, int y) {
    const sf::Image image = CaptureWindow(client.window);
    if (static_cast<int>(image.getSize().x) != client.width) return false;
    const PixelBox box = FindPixels(image, AreaRect{static_cast<float>(x - 20), static_cast<float>(y + 3), 280, 6},
                                    IsTitleBar);
    return !box.Empty() && box.left == x && box.right == x + 237;
}

// The grey close button of a window at (x, y).
bool CloseButtonAt(const Client& client, int x, int y) {
    const sf::Image image = CaptureWindow(client.window);
    if (static_cast<int>(image.getSize().x) != client.width) return false;
    return !FindPixels(image, AreaRect{static_cast<float>(x + 4), static_cast<float>(y + 3), 9, 9},
                       [](sf::Color c) { return c.r < 190 && c.r > 90 && c.r == c.g && c.g == c.b; })
                .Empty();
}

}  // namespace

TEST(GameScreenProcess, AWindowOpenedFromTheMenuAndDraggedIsWhereItWasLeftAfterQuitting) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // Every font, so the menu bar's titles have their widths.
    WriteDejaVuFonts(folder.Path());
    ASSERT_TRUE(LoadFonts());  // this process lays the bar out as the client does

    Client client = StartAndLogIn(home);
    ASSERT_GT(client.width, 512) << "no game screen after the login " << client.failure;
    BuildMenuBarFor(static_cast<float>(client.width), static_cast<float>(client.height));

    // View > Inventory: the window opens where the settings' defaults put
    // every window, (0, 22), over the world view's title bar; its close
    // button tells it apart.
    const int x0 = 0;
    const int y0 = 22;
    ASSERT_FALSE(CloseButtonAt(client, x0, y0));
    ASSERT_TRUE(ChooseFromMenuBar(client.window, 2, 0, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return CloseButtonAt(client, x0, y0); }, kWaitMs))
        << "the inventory window did not open at " << x0 << "," << y0;
    ASSERT_TRUE(WaitUntil([&] { return MenusClosed(client.window, MenuRect(2)); }, kWaitMs));

    // Dragged by its title bar 300 to the right and 100 down.
    const int x1 = x0 + 300;
    const int y1 = y0 + 100;
    SendPress(client.window, x0 + 100, y0 + 5);
    SendDragMove(client.window, x0 + 50, y0 + 50);
    SendDragMove(client.window, x1 + 100, y1 + 5);
    SendRelease(client.window, x1 + 100, y1 + 5);
    ASSERT_TRUE(WaitUntil([&] { return InventoryTitleBarAt(client, x1, y1); }, kWaitMs));

    // Drevin > Quit ends the program without the quit dialog.
    ASSERT_TRUE(ChooseFromMenuBar(client.window, 0, 3, kWaitMs));
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
    const std::string config = ReadWholeFile(std::filesystem::path(home) / "Drevin_KV" / "config.cfg");
    EXPECT_NE(config.find("INVENTORY_WINDOW=OPEN"), std::string::npos) << config;
    EXPECT_NE(config.find("INVENTORY_WINDOW_POSITION=" + std::to_string(x1) + "," + std::to_string(y1)),
              std::string::npos)
        << config;

    // Started again, the window opens where it was left.
    client = StartAndLogIn(home);
    ASSERT_GT(client.width, 512) << "no game screen after the second login " << client.failure;
    EXPECT_TRUE(WaitUntil([&] { return InventoryTitleBarAt(client, x1, y1); }, kWaitMs));
    SendCloseRequest(client.window);  // on the game screen only the quit dialog opens
    SendKey(client.window, XK_Return);
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
    StopTestServer();
}
