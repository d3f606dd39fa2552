// A press on an inventory row's drop button whose release acts on nothing,
// in the built client: the client runs as its own process under Xvfb
// against the loopback test server, which logs it in with 20 logs, 5 loaves
// of bread and 3 Lesser Heal Potions in that order.
//
// The server's loss of the item above, and the release on the same spot:
// the bread's drop button is pressed; the server reports the logs lost,
// and the rows below them move up, so the potions lie under the held button
// when it is released. Nothing is dropped: the
// release counts only on the row that still shows the bread. A click on the
// gold line's drop button afterwards is the first drop the server receives.
//
// The quit dialog, and a later release: a plain click on the bread's drop
// button drops one loaf (the control). Then the button is pressed and held;
// a window-close request opens the quit dialog, the release goes to it, and
// Escape hides it: the button is no longer drawn held. A press outside
// every window and a release over the same button then drop nothing; a line
// said afterwards shows that the release was handled.
//
// Each step waits for the look it needs, read from one picture of the
// window, and never for a mere change: on its way to the game screen the
// window also shows the login screen grown to the game's size (dark where
// the rows will be) and an inventory without rows until the first world
// update, and a step taken on such a picture would let the server's loss
// overtake the press.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/layout_rects.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "net/requests.h"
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
#include "ui/dialog_drawing.h"
#include "world/texture_sheets.h"

namespace {
constexpr int kWaitMs = 10000;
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

// The quit dialog's panel (320 x 110, in the middle of the view) shows its
// plain colour left of its title, above its Cancel button (the pointer's
// picture may lie at the very middle).
bool QuitDialogShown(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    if (size.x < 320 || size.y < 110) return false;
    return Near(image.getPixel((size.x - 320) / 2 + 10, (size.y - 110) / 2 + 50), kDialogPanelColour);
}

// Outside every window, the world view's too: the backdrop below the world
// view. A press on the world view's ground would walk there, and the walk's
// request (or step) would hold up the drop that a press kept past the
// dialog sends on the later release, and so hide it.
constexpr int kBackdropX = kSceneWorldViewX + 400;
constexpr int kBackdropY = kSceneWorldViewY + 650;

// The drop request's target, slot and count (after the 6 bytes of the
// header; the checksum follows).
std::vector<uint8_t> DropHead(const std::vector<uint8_t>& frame) {
    if (frame.size() < 6 + 5) return {};
    return std::vector<uint8_t>(frame.begin() + 6, frame.begin() + 6 + 5);
}

// The client logged in as program (one name for each test, as the window
// is found by it), its inventory's four rows drawn with their drop buttons.
class ListRowPressProcess : public ::testing::Test {
protected:
    void Launch(const char* program) {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        const std::string home = PrepareClientFolder(folder_.Path());
        ASSERT_TRUE(PrepareGameScene(folder_.Path(), home, InventoryBesideTheScene()));
        client_ = LaunchAndLogIn(home, program, Answer, "Walker", "secret", kWaitMs);
        ASSERT_TRUE(client_.failure.empty()) << client_.failure;
        window_ = client_.window;
        // The client cuts its buttons from the sheet of the scene's assets.
        ASSERT_TRUE(icons_.loadFromFile(TextureSheetPath(SHEET_ICONS)));
        InitButtonStrip();
        ASSERT_TRUE(WaitForLook(window_, picture_, [&](const sf::Image& image) {
            for (int row = 0; row <= 3; ++row)
                if (!RowShown(image, row) || !DropButtonShows(image, icons_, row, kDropButton)) return false;
            return true;
        })) << "the inventory's rows were not drawn";
    }
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }

    TempWorkingFolder folder_;
    ClientSession client_;
    unsigned long window_ = 0;
    sf::Image icons_;
    sf::Image picture_;
};
}  // namespace

TEST_F(ListRowPressProcess, APressThenTheLossOfTheRowAboveThenTheReleaseDropsNothing) {
    Launch("drevin-client-list-row-press");
    if (IsSkipped() || HasFatalFailure()) return;
    // The bread's drop button held, and drawn held: the client has taken the
    // press on the bread. Then the logs lost; the rows below them move up,
    // and the potions' row is drawn where the bread's was, not held.
    const std::size_t seen = ClientFrames().size();
    SendPress(window_, kDropX, RowTop(2) + 6);
    ASSERT_TRUE(WaitForLook(window_, picture_, [&](const sf::Image& image) {
        return DropButtonShows(image, icons_, 2, kDropButtonHeld);
    })) << "the drop button was not drawn held";
    TestServerSendMessage(LogsLost());
    ASSERT_TRUE(WaitForLook(window_, picture_, [&](const sf::Image& image) {
        return RowShown(image, 2) && ListRowBlank(image, float(kTextX), float(RowTop(3)));
    })) << "the loss of the logs was not drawn";
    EXPECT_TRUE(DropButtonShows(picture_, icons_, 2, kDropButton)) << "the potions' row is drawn held";
    SendRelease(window_, kDropX, RowTop(2) + 6);

    // Then one gold piece dropped: the client handles the events in order,
    // so a drop the release sent would have come first.
    SendClick(window_, kDropX, RowTop(0) + 6);
    ASSERT_TRUE(WaitUntil(
        [&] { return !FramesOfType(GiveGoldRequest, seen).empty() || !FramesOfType(GiveItemRequest, seen).empty(); },
        kWaitMs))
        << "nothing was dropped, not even the gold";
    EXPECT_TRUE(FramesOfType(GiveItemRequest, seen).empty()) << "the release dropped the row that moved under it";
}

TEST_F(ListRowPressProcess, APressWhoseReleaseTheQuitDialogTookDropsNothingOnALaterRelease) {
    Launch("drevin-client-press-past-quit-dialog");
    if (IsSkipped() || HasFatalFailure()) return;
    // The control: a plain click on the bread's drop button drops one loaf
    // of slot 5 (target 255).
    const std::size_t beforeClick = ClientFrames().size();
    SendClick(window_, kDropX, RowTop(2) + 6);
    const std::vector<uint8_t> drop = WaitForFrameOfType(GiveItemRequest, beforeClick, kWaitMs);
    ASSERT_FALSE(drop.empty()) << "the plain click dropped nothing";
    const auto actionWaitOver = std::chrono::steady_clock::now() + std::chrono::milliseconds(kActionGapMs + 1);
    EXPECT_EQ(DropHead(drop), (std::vector<uint8_t>{0x00, 0xff, kBreadSlot, 0x00, 0x01}));

    // Held, and drawn held: the client has taken the press.
    const std::size_t seen = ClientFrames().size();
    SendPress(window_, kDropX, RowTop(2) + 6);
    ASSERT_TRUE(WaitForLook(window_, picture_, [&](const sf::Image& image) {
        return DropButtonShows(image, icons_, 2, kDropButtonHeld);
    })) << "the drop button was not drawn held";

    // The window manager's close button: the quit dialog opens and takes the
    // release; Escape hides it.
    SendCloseRequest(window_);
    ASSERT_TRUE(WaitForLook(window_, picture_, QuitDialogShown)) << "the quit dialog did not open";
    SendRelease(window_, kDropX, RowTop(2) + 6);
    SendKey(window_, XK_Escape);
    ASSERT_TRUE(WaitForLook(window_, picture_, [&](const sf::Image& image) {
        return !QuitDialogShown(image) && RowShown(image, 2);
    })) << "Escape did not hide the quit dialog";
    EXPECT_TRUE(DropButtonShows(picture_, icons_, 2, kDropButton)) << "the drop button is still drawn held";

    // A press outside every window, then the release over the same drop
    // button, once neither throttle of the drop would refuse it.
    ASSERT_TRUE(WaitUntil([&] { return std::chrono::steady_clock::now() >= actionWaitOver; }, kWaitMs));
    ASSERT_TRUE(WaitOutRequestThrottle(kWaitMs));
    SendPress(window_, kBackdropX, kBackdropY);
    SendRelease(window_, kDropX, RowTop(2) + 6);
    const bool said = SayInTheChatLine(window_, "done", kWaitMs);
    EXPECT_TRUE(FramesOfType(GiveItemRequest, seen).empty()) << "the later release dropped a loaf";
    ASSERT_TRUE(said) << "the line said never came";
}
