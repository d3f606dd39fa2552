// The map and calendar windows in the built client, as a player meets them:
// the client runs as its own process under Xvfb against the loopback test
// server, with the stand-in asset folder. After the login the test opens the
// map window from the menu bar and finds the minimap of the world around the
// player in the map body's dark disc, then opens the calendar from the menu
// bar and sees its time request arrive at the server, and the date drawn.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "data/tile_defs.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/menu_bar_clicks.h"
#include "support/pixel_region.h"
#include "support/received_frames.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/windows/map_window.h"
#include "world/fonts.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace {
constexpr int kWaitMs = 15000;
constexpr const char* kProgram = "drevin-client-info-windows";
// The player's view origin: the player stands on (origin + 13).
constexpr uint16_t kOriginRow = 1480;
constexpr uint16_t kOriginCol = 1470;
constexpr uint64_t kServerSeconds = 1722600000;
// Where the settings put the two windows (UI scale 1: pixels).
constexpr int kMapX = 1100;
constexpr int kMapY = 300;
constexpr int kCalendarX = 1300;
constexpr int kCalendarY = 300;

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    std::vector<NetworkMessage> answers;
    if (request.type == LoginRequest) {
        answers = SampleLoginAccepted();
        answers.push_back(SampleWorldUpdate(kOriginRow, kOriginCol));
    } else if (request.type == TimeSyncRequest) {
        answers.push_back(SampleServerTime(kServerSeconds));
    }
    return answers;
}

size_t TimeRequests() { return FramesOfType(TimeSyncRequest).size(); }

// The cells around the player in the window's picture, where the minimap
// puts them: the cell dR rows and dC columns away on (x + 73 + dC - dR,
// y + 80 - dR - dC). Near the middle, inside the dark disc and beside the
// player's marker.
struct CellProbe {
    int dR, dC;
};
constexpr CellProbe kProbes[] = {{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {4, 4}, {-6, -6}, {10, -3}, {-3, 12}, {20, 20}};

// Counts the probes whose pixel shows the terrain colour of its cell.
int CellsShown(const sf::Image& image) {
    const int pr = kOriginRow + 13, pc = kOriginCol + 13;
    const KnownAreaBounds whole{0, 2999, 2999, 0};
    int shown = 0;
    for (const CellProbe& p : kProbes) {
        const int x = kMapX + 73 + p.dC - p.dR, y = kMapY + 80 - p.dR - p.dC;
        if (x < 0 || y < 0 || x >= int(image.getSize().x) || y >= int(image.getSize().y)) continue;
        shown += Near(image.getPixel(unsigned(x), unsigned(y)), TerrainColour(pr + p.dR, pc + p.dC, whole), 2);
    }
    return shown;
}
}  // namespace

TEST(InfoWindowsProcess, TheMapShowsTheWorldAroundThePlayerAndTheCalendarAsksForTheTime) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ASSERT_TRUE(IsStandInAssetsToolBuilt());

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(WriteStandInAssets(folder.Path()));
    ClientConfigFile(home) << "MAP_WINDOW_POSITION=" << kMapX << "," << kMapY << "\n"
                           << "CALENDAR_WINDOW_POSITION=" << kCalendarX << "," << kCalendarY << "\n";
    // This process reads the same world and fonts: the cells' colours and
    // the menu bar's layout are worked out as the client works them out.
    ASSERT_TRUE(LoadWorldMap());
    InitTileDefTable();
    ASSERT_TRUE(LoadFonts());

    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Wanderer", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    int width = 0, height = 0;
    ASSERT_TRUE(WaitUntil([&] { return WindowSize(window, width, height) && width > 512; }, kWaitMs))
        << "no game screen after the login";
    BuildMenuBarFor(float(width), float(height));

    // View > Map: the minimap shows the world's terrain around the player,
    // and the player's white marker in the middle.
    EXPECT_EQ(CellsShown(CaptureWindow(window)), 0);
    ASSERT_TRUE(ChooseFromMenuBar(window, kViewMenu, kMapRow, kWaitMs));
    sf::Image image;
    EXPECT_TRUE(WaitUntil(
        [&] {
            image = CaptureWindow(window);
            return CellsShown(image) == int(std::size(kProbes));
        },
        kWaitMs))
        << CellsShown(image) << " of " << std::size(kProbes) << " cells shown";
    ASSERT_GT(image.getSize().x, unsigned(kMapX + 80));
    EXPECT_TRUE(Near(image.getPixel(kMapX + 73, kMapY + 80), 255, 255, 255));
    EXPECT_TRUE(Near(image.getPixel(kMapX + 73, kMapY + 82), 0, 0, 0));

    // The server's time has arrived by now (the login and the first world
    // update asked for it); View > Calendar asks once more.
    ASSERT_TRUE(WaitUntil([] { return TimeRequests() >= 1; }, kWaitMs));
    const size_t before = TimeRequests();
    ASSERT_TRUE(ChooseFromMenuBar(window, kViewMenu, kCalendarRow, kWaitMs));
    EXPECT_TRUE(WaitUntil([&] { return TimeRequests() == before + 1; }, kWaitMs));
    // The calendar is drawn on its body: the year of the server's time (a
    // short line, not "Initializing Calendar...") and the moon at x + 138.
    const auto calendarDrawn = [&] {
        image = CaptureWindow(window);
        if (image.getSize().x < unsigned(kCalendarX + 238)) return false;
        // The body's paper above its labels.
        if (!Near(image.getPixel(kCalendarX + 20, kCalendarY + 14 + 10), 230, 220, 200, 4)) return false;
        const PixelBox year = FindPixels(image, {kCalendarX + 40, kCalendarY + 14 + 27, 95, 12},
                                         [](sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; });
        return !year.Empty() && year.Width() < 40 &&
               !Near(image.getPixel(kCalendarX + 188, kCalendarY + 64), 230, 220, 200, 4);
    };
    EXPECT_TRUE(WaitUntil(calendarDrawn, kWaitMs));
    EXPECT_EQ(TimeRequests(), before + 1);

    SendCloseRequest(window);  // on the game screen the quit dialog opens,
    SendKey(window, XK_Return);  // which Enter confirms
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
    StopTestServer();
    ClearWorldTiles();
}
