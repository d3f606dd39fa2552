// The real main window under the virtual X server: it opens with its title,
// the login background's size and its minimum size, runs the real frame loop,
// shows the login screen, and ends on a close request with the shutdown list
// run once.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/main_window.h"
#include "platform/window_min_size.h"
#include "shell/base/screen_mode.h"
#include "shell/frame_loop.h"
#include "state/login_screen_state.h"
#include "support/fixture_assets.h"
#include "support/pixel_region.h"
#include "support/seam_guard.h"
#include "support/temp_folder.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "world/texture_sheets.h"

namespace {
int g_frames = 0;
int g_shutdowns = 0;
std::string g_title;
int g_width = 0, g_height = 0;
int g_left = -1, g_top = -1;
uint32_t g_minWidth = 0, g_minHeight = 0;
bool g_hasIcon = false;
sf::Image g_framebuffer;

bool ProbeAndClose(FrameState& state) {
    ++g_frames;
    const unsigned long handle = static_cast<unsigned long>(state.window->getSystemHandle());
    if (g_frames == 1) {
        g_title = XWindowTitle(handle);
        WindowSize(handle, g_width, g_height);
        GetNativeMinimumSize(handle, g_minWidth, g_minHeight);
        g_hasIcon = WindowHasIcon(handle);
        const sf::Vector2i place = state.window->getPosition();
        g_left = place.x;
        g_top = place.y;
    }
    if (g_frames == 5) g_framebuffer = ReadWindowPixels(*state.window);
    if (g_frames == 6) SendCloseRequest(handle);
    // A loop that never sees the close request must still end.
    if (g_frames > 600) state.window->close();
    return true;
}

std::span<const FrameStep> ProbingFrameSteps() {
    static const std::vector<FrameStep> steps = [] {
        std::vector<FrameStep> list{{"Probe", ProbeAndClose}};
        for (const FrameStep& step : FrameSteps()) list.push_back(step);
        return list;
    }();
    return steps;
}

const NamedStep kCountedShutdown[] = {{"count", [] { ++g_shutdowns; }}};

}  // namespace

TEST(MainWindow, OpensShowsTheLoginScreenAndEndsOnCloseRequest) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    WriteLoginBackground(folder.Path());
    LoadTextureSheets();
    ASSERT_EQ(GetLoginBackgroundTexture().getSize(), sf::Vector2u(512, 512));
    // A connected login screen shows the plain form, with no shade over the
    // background.
    ResetLoginState();
    SetConnected(true);

    const SeamGuard<FrameLoopSeams> seams(GetFrameLoopSeams());
    GetFrameLoopSeams().frameSteps = ProbingFrameSteps;
    GetFrameLoopSeams().shutdownSteps = [] { return std::span<const NamedStep>(kCountedShutdown); };
    FrameState state;
    EXPECT_TRUE(RunMainWindowWith(state));

    EXPECT_EQ(g_title, "Drevin Client");
    EXPECT_EQ(g_width, 512);
    EXPECT_EQ(g_height, 512);
    EXPECT_EQ(g_minWidth, 512u);
    EXPECT_EQ(g_minHeight, 512u);
    EXPECT_TRUE(g_hasIcon);
    // Centred on the desktop, so the whole window is on the screen.
    const DesktopSize desktop = mw_GetDesktopSize();
    EXPECT_EQ(g_left, (desktop.width - 512) / 2);
    EXPECT_EQ(g_top, (desktop.height - 512) / 2);
    EXPECT_EQ(state.loginWidth, 512);
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    // The close request ended the loop on its own frame.
    EXPECT_EQ(g_frames, 6);
    EXPECT_EQ(g_shutdowns, 1);
    EXPECT_FALSE(mw_GetWindow().isOpen());

    // The capture shows the login background's four quadrants, unscaled.
    ASSERT_EQ(g_framebuffer.getSize(), sf::Vector2u(512, 512));
    // The corners lie outside the form drawn over it.
    EXPECT_TRUE(RegionIs(g_framebuffer, {0, 0, 64, 64}, sf::Color::Red));
    EXPECT_TRUE(RegionIs(g_framebuffer, {448, 0, 64, 64}, sf::Color::Green));
    EXPECT_TRUE(RegionIs(g_framebuffer, {0, 448, 64, 64}, sf::Color::Blue));
    EXPECT_TRUE(RegionIs(g_framebuffer, {448, 448, 64, 64}, sf::Color::White));
    EXPECT_EQ(g_framebuffer.getPixel(255, 255), sf::Color::Red);
    EXPECT_EQ(g_framebuffer.getPixel(256, 256), sf::Color::White);
}

TEST(MainWindow, MissingLoginBackgroundOpensAtTheFallbackSize) {
    int32_t width = 0, height = 0;
    LoginWindowSize(0, 0, width, height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 512);
    LoginWindowSize(640, 0, width, height);
    EXPECT_EQ(width, 512);
    LoginWindowSize(640, 480, width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}
