// A press on an inventory row's drop button, the server's loss of the item
// above it, and the release on the same spot, in the built client: the
// client runs as its own process under Xvfb against the loopback test
// server, which logs it in with 20 logs, 5 loaves of bread and 3 Lesser Heal
// Potions in that order. The bread's drop button is pressed; the server
// reports the logs lost, and the rows below them move up, so the potions lie
// under the held button when it is released. Nothing is dropped: the
// release counts only on the row that still shows the bread. A click on the
// gold line's drop button afterwards is the first drop the server receives.
//
// Each step waits for the look it needs, read from one picture of the
// window, and never for a mere change: on its way to the game screen the
// window also shows the login screen grown to the game's size (dark where
// the rows will be) and an inventory without rows until the first world
// update, and a step taken on such a picture would let the server's loss
// overtake the press.
#include <gtest/gtest.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <string>
#include <vector>

#include "data/layout_rects.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "state/item_list_rules.h"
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
#include "world/texture_sheets.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-list-row-press";
constexpr uint8_t kLogsSlot = 4;
constexpr uint8_t kBreadSlot = 5;
constexpr uint8_t kPotionSlot = 7;
// The inventory beside the world view (UI scale 1: pixels); its rows' drop
// buttons lie 6 units in and their texts 48 units in. Row 0 is the gold
// line, then the logs, the bread and the potions.
constexpr int kDropX = kSceneInventoryX + 11;
constexpr int kTextX = kSceneInventoryX + 48;

int RowTop(int row) { return ListRowTop(kSceneInventoryY, row); }

ItemSlotList Pack() {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], 300);
    pack[kLogsSlot] = ItemSlot{258, 20, 1};
    pack[kBreadSlot] = ItemSlot{256, 5, 2};
    pack[kPotionSlot] = ItemSlot{282, 3, 3};
    return pack;
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(PackRefreshMessage(Pack(), kItemSlotCount));
    answers.push_back(WriteWorldUpdate(SampleWorldRecord(1200, 1500)));
    return answers;
}

// The server's report that the logs are gone (message 24, popped from the
// end: checksum, other id, count, slot, reason), with the checksum of the
// pack left.
NetworkMessage LogsLost() {
    ItemSlotList left = Pack();
    left[kLogsSlot] = ItemSlot{};
    return ItemLostMessage(0, kLogsSlot, 20, 0, InventoryChecksum(left));
}

// The icons sheet's drop button, and the same held.
constexpr int kDropButton = 4;
constexpr int kDropButtonHeld = 22;

bool RowShown(const sf::Image& image, int row) { return ListRowTextDrawn(image, float(kTextX), float(RowTop(row))); }

// The row's drop button (12 x 12, 6 units in) shows the icons sheet's
// picture.
bool DropButtonShows(const sf::Image& image, const sf::Image& icons, int row, int picture) {
    return PictureShownAt(image, kSceneInventoryX + 6, RowTop(row), icons, ButtonStripRect(picture));
}

// Waits until a picture of the window passes the look, and keeps that
// picture.
bool WaitForLook(unsigned long window, sf::Image& picture, const std::function<bool(const sf::Image&)>& look) {
    return WaitUntil([&] { return look(picture = CaptureWindow(window)); }, kWaitMs);
}
}  // namespace

TEST(ListRowPressProcess, APressThenTheLossOfTheRowAboveThenTheReleaseDropsNothing) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home, InventoryBesideTheScene()));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    // The client cuts its buttons from the sheet of the scene's assets.
    sf::Image icons;
    ASSERT_TRUE(icons.loadFromFile(TextureSheetPath(SHEET_ICONS)));
    InitButtonStrip();
    sf::Image picture;
    ASSERT_TRUE(WaitForLook(window, picture, [&](const sf::Image& image) {
        for (int row = 0; row <= 3; ++row)
            if (!RowShown(image, row) || !DropButtonShows(image, icons, row, kDropButton)) return false;
        return true;
    })) << "the inventory's rows were not drawn";

    // The bread's drop button held, and drawn held: the client has taken the
    // press on the bread. Then the logs lost; the rows below them move up,
    // and the potions' row is drawn where the bread's was, not held.
    const std::size_t seen = ClientFrames().size();
    SendPress(window, kDropX, RowTop(2) + 6);
    ASSERT_TRUE(WaitForLook(window, picture, [&](const sf::Image& image) {
        return DropButtonShows(image, icons, 2, kDropButtonHeld);
    })) << "the drop button was not drawn held";
    TestServerSendMessage(LogsLost());
    ASSERT_TRUE(WaitForLook(window, picture, [&](const sf::Image& image) {
        return RowShown(image, 2) && ListRowBlank(image, float(kTextX), float(RowTop(3)));
    })) << "the loss of the logs was not drawn";
    EXPECT_TRUE(DropButtonShows(picture, icons, 2, kDropButton)) << "the potions' row is drawn held";
    SendRelease(window, kDropX, RowTop(2) + 6);

    // Then one gold piece dropped: the client handles the events in order,
    // so a drop the release sent would have come first.
    SendClick(window, kDropX, RowTop(0) + 6);
    ASSERT_TRUE(WaitUntil(
        [&] { return !FramesOfType(GiveGoldRequest, seen).empty() || !FramesOfType(GiveItemRequest, seen).empty(); },
        kWaitMs))
        << "nothing was dropped, not even the gold";
    EXPECT_TRUE(FramesOfType(GiveItemRequest, seen).empty()) << "the release dropped the row that moved under it";

    EndClientSession(client);
}
