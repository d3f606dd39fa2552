// The inventory and the shop buy window in the built client, as a player
// meets them: the client runs as its own process under Xvfb against the
// loopback test server, which sends the pack, the bank account and, when
// asked, the merchant's list, with the player standing at a shop. After the
// login the test opens the inventory from the menu bar, Shift-drags its
// first item below the third and sees the move request arrive at the
// server; then opens the shop from the menu bar, clicks its first offer and
// sees the purchase arrive.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "state/item_list_rules.h"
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
#include "world/fonts.h"

namespace {
constexpr int kWaitMs = 15000;
constexpr const char* kProgram = "drevin-client-item-windows";
// Where the settings put the two windows (UI scale 1: pixels); the shop's
// offers lie one row lower than the inventory's rows.
constexpr int kInventoryX = 1100;
constexpr int kShopX = 1400;
constexpr int kWindowY = 300;

int RowTop(int row) { return ListRowTop(kWindowY, row); }

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    std::vector<NetworkMessage> answers;
    if (request.type == LoginRequest) {
        answers = SampleLoginAccepted();
        WorldUpdateRecord world = SampleWorldRecord(1480, 1470);
        world.proximity.inShop = true;
        answers.push_back(WriteWorldUpdate(world));
        answers.push_back(SamplePackRefresh());
        answers.push_back(SampleBankContents());
    } else if (request.type == ActionRequest && !request.body.empty()) {
        const uint8_t code = request.body.back();
        if (code == kActionPackRefresh) answers.push_back(SamplePackRefresh());
        if (code == kActionShopBuyList) answers.push_back(SampleShopBuyList());
        if (code == kActionBankRefresh) answers.push_back(SampleBankContents());
    }
    return answers;
}

// The body of the last request of the type the server received, if any.
std::optional<std::vector<uint8_t>> LastBody(uint16_t type) {
    std::optional<std::vector<uint8_t>> body;
    for (const RecordedFrame& frame : FramesOfType(type))
        if (frame.bytes.size() >= 6) body = std::vector<uint8_t>(frame.bytes.begin() + 6, frame.bytes.end());
    return body;
}

bool ActionSent(uint8_t code) {
    for (const RecordedFrame& frame : FramesOfType(ActionRequest))
        if (frame.bytes.size() == 7 && frame.bytes[6] == code) return true;
    return false;
}

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

// A row's text is drawn where it starts.
bool RowDrawn(unsigned long window, int textX, int row) {
    return ListRowTextDrawn(CaptureWindow(window), float(textX), float(RowTop(row)));
}
}  // namespace

TEST(ItemWindowsProcess, ARowDraggedInTheInventoryAndAnOfferClickedInTheShopReachTheServer) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ASSERT_TRUE(IsStandInAssetsToolBuilt());

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(WriteStandInAssets(folder.Path()));
    ClientConfigFile(home) << "INVENTORY_WINDOW_POSITION=" << kInventoryX << "," << kWindowY << "\n"
                           << "SHOP_BUY_WINDOW_POSITION=" << kShopX << "," << kWindowY << "\n";
    ASSERT_TRUE(LoadFonts());  // the menu bar laid out as the client lays it out

    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Wanderer", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    int width = 0, height = 0;
    ASSERT_TRUE(WaitUntil([&] { return WindowSize(window, width, height) && width > kShopX + 238; }, kWaitMs))
        << "no game screen after the login";
    BuildMenuBarFor(float(width), float(height));

    // View > Inventory: the pack's rows are drawn (row 1 is its first item,
    // the Katana of slot 1, then the bread and the potions of slots 2 and 3).
    ASSERT_TRUE(ChooseFromMenuBar(window, kViewMenu, kInventoryRow, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window, kInventoryX + 48, 3); }, kWaitMs))
        << "the inventory's rows were not drawn";

    // Shift held, the first item dragged below the middle of the third.
    const int dragX = kInventoryX + 120;
    SendKeyDown(window, XK_Shift_L);
    SendPress(window, dragX, RowTop(1) + 6);
    SendDragMove(window, dragX, RowTop(2) + 6);
    SendDragMove(window, dragX, RowTop(3) + 10);
    SendRelease(window, dragX, RowTop(3) + 10);
    SendKeyUp(window, XK_Shift_L);
    std::optional<std::vector<uint8_t>> move;
    ASSERT_TRUE(WaitUntil([&] { return (move = LastBody(MoveInventoryItemRequest)).has_value(); }, kWaitMs))
        << "no move request arrived";
    // Slot 1 takes place 4 of the five items; the checksum is that of the
    // pack so ordered.
    ItemSlotList moved{};
    const GoldWords gold = EncodeGold(1234);
    moved[0] = ItemSlot{gold.first, gold.second, 0};
    moved[1] = ItemSlot{1, 100, 4};
    moved[2] = ItemSlot{256, 5, 1};
    moved[3] = ItemSlot{282, 3, 2};
    moved[4] = ItemSlot{258, 20, 3};
    moved[5] = ItemSlot{58, 90, 5};
    ASSERT_EQ(move->size(), 6u);
    EXPECT_EQ((*move)[0], 1);
    EXPECT_EQ((*move)[1], 4);
    EXPECT_EQ(BigEndian32(*move, 2), InventoryChecksum(moved));

    // Actions > Buy: the merchant's list arrives; a click on its first offer
    // buys one loaf. The list's request is an action, which starts the
    // client's action wait, and a purchase inside it is refused: the click
    // waits until the wait is over. The client sent the request before the
    // server had it, and both processes read the same steady clock.
    ASSERT_TRUE(ChooseFromMenuBar(window, kActionMenu, kBuyRow, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return ActionSent(kActionShopBuyList); }, kWaitMs));
    const auto actionWaitOver = std::chrono::steady_clock::now() + std::chrono::milliseconds(kActionGapMs + 1);
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window, kShopX + 20, 1); }, kWaitMs))
        << "the shop's offers were not drawn";
    ASSERT_TRUE(WaitUntil([&] { return std::chrono::steady_clock::now() >= actionWaitOver; }, kWaitMs));
    SendClick(window, kShopX + 100, RowTop(1) + 6);
    std::optional<std::vector<uint8_t>> buy;
    ASSERT_TRUE(WaitUntil([&] { return (buy = LastBody(BuyRequest)).has_value(); }, kWaitMs)) << "no purchase arrived";
    ASSERT_EQ(buy->size(), 8u);
    EXPECT_EQ(((*buy)[0] << 8) | (*buy)[1], kSampleShopFirstItem);
    EXPECT_EQ(((*buy)[2] << 8) | (*buy)[3], 1);
    EXPECT_EQ(BigEndian32(*buy, 4), InventoryChecksum(moved));

    SendCloseRequest(window);  // on the game screen only the quit dialog opens
    SendKey(window, XK_Return);
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
    StopTestServer();
}
