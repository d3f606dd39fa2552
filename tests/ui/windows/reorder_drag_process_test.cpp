// A Shift-drag in the inventory and in the bank account of the built client,
// with the list refreshed by the server while the button is held: the
// client runs as its own process under Xvfb against the loopback test
// server. The list holds 20 logs (slot 1), 5 loaves of bread (slot 3) and 3
// Lesser Heal Potions (slot 4), in that order. The bread is grabbed and held
// above the first row; the refresh then puts the potions in slot 3, the
// bread in slot 4 and iron ore in slot 6 (a fourth row, which tells that the
// refresh is drawn). The potions' row, where the bread was, is not drawn
// veiled, nor is the bread's, and the drop moves nothing. A second drag, of
// the bread from its new row to the first, is then the first move the
// server receives: the client handles the events in order, so a move the
// first drop sent would have come before it.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "net/requests_actions.h"
#include "state/item_list_rules.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/menu_bar_clicks.h"
#include "support/pixel_region.h"
#include "support/received_frames.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"
#include "ui/screen/menu_bar_model.h"
#include "world/fonts.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr uint8_t kLogsSlot = 1;
constexpr uint8_t kGrabbedSlot = 3;  // the bread, then the potions
constexpr uint8_t kOtherSlot = 4;    // the potions, then the bread
constexpr uint8_t kOreSlot = 6;
// Either window where the settings put it (UI scale 1: pixels): row 0 the
// gold, rows 1 to 3 the logs, the bread and the potions. A press and the
// pointer stay in the middle of a row; the rows' right ends, where no text
// lies, show whether a row is veiled or tinted.
constexpr int kListX = kSceneInventoryX;
constexpr int kListY = kSceneInventoryY;
constexpr int kGrabX = kListX + 120;
constexpr int kRowEndX = kListX + 200;

int RowTop(int row) { return ListRowTop(kListY, row); }

// The list before the refresh (grabbed) and after it.
ItemSlotList List(bool refreshed) {
    ItemSlotList list{};
    WriteGoldSlot(list[0], 300);
    list[kLogsSlot] = ItemSlot{258, 20, 1};
    const ItemSlot bread{256, 5, 0};
    const ItemSlot potions{282, 3, 0};
    list[kGrabbedSlot] = refreshed ? potions : bread;
    list[kOtherSlot] = refreshed ? bread : potions;
    list[kGrabbedSlot].listPosition = 2;
    list[kOtherSlot].listPosition = 3;
    if (refreshed) list[kOreSlot] = ItemSlot{259, 12, 4};
    return list;
}

// Logged in at a banker with the pack; the account sent when asked for.
std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type == ActionRequest && !request.body.empty() && request.body.back() == kActionBankRefresh)
        return {BankContentsMessage(List(false))};
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
    update.proximity.inBank = true;
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(PackRefreshMessage(List(false), kItemSlotCount));
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

// The pixels of a row's right end, below the top and above the bottom that
// the drop marker may touch.
std::vector<sf::Color> RowEnd(unsigned long window, int row) {
    return CaptureArea(window, kRowEndX, RowTop(row) + 1, 28, 10);
}

class ReorderDragProcess : public ::testing::Test {
protected:
    void Launch(const char* program, const std::string& settings) {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        const std::string home = PrepareClientFolder(folder_.Path());
        ASSERT_TRUE(PrepareGameScene(folder_.Path(), home, settings));
        client_ = LaunchAndLogIn(home, program, Answer, "Walker", "secret", kWaitMs);
        ASSERT_TRUE(client_.failure.empty()) << client_.failure;
        window_ = client_.window;
        // The world update is in, and the window has room for the list.
        ASSERT_TRUE(WaitUntil([&] { return SceneGroundDrawn(window_, kListX + 238, kListY + 577); }, kWaitMs))
            << "the game screen never showed";
    }
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }

    bool RowDrawn(int textX, int row) const {
        return ListRowTextDrawn(CaptureWindow(window_), float(textX), float(RowTop(row)));
    }

    // The list's rows drawn with their text at textX: the bread grabbed
    // and held above the first row, the refresh sent and drawn, the button
    // let go there; then the bread dragged from its new row to the first.
    // The body of the first move of that type the server received after.
    std::vector<uint8_t> DragAcrossTheRefresh(int textX, const NetworkMessage& refresh, uint16_t moveType) {
        if (!WaitUntil([&] { return RowDrawn(textX, 3); }, kWaitMs)) {
            ADD_FAILURE() << "the list's rows were not drawn";
            return {};
        }
        const std::size_t seen = ClientFrames().size();
        std::vector<sf::Color> plain[4];
        for (int row = 1; row <= 3; ++row) plain[row] = RowEnd(window_, row);

        // The bread's row veiled and the first row tinted as the drop's
        // target: the client has the drag and its move.
        SendKeyDown(window_, XK_Shift_L);
        SendPress(window_, kGrabX, RowTop(2) + 6);
        SendDragMove(window_, kGrabX, RowTop(1) + 2);
        if (!WaitUntil([&] { return RowEnd(window_, 2) != plain[2] && RowEnd(window_, 1) != plain[1]; }, kWaitMs)) {
            ADD_FAILURE() << "the drag was not drawn";
            return {};
        }
        TestServerSendMessage(refresh);
        if (!WaitUntil([&] { return RowDrawn(textX, 4); }, kWaitMs)) {
            ADD_FAILURE() << "the refresh was not drawn";
            return {};
        }
        EXPECT_TRUE(RowEnd(window_, 2) == plain[2]) << "the potions' row, in the slot grabbed, is drawn veiled";
        EXPECT_TRUE(RowEnd(window_, 3) == plain[3]) << "the bread's row, in another slot, is drawn veiled";
        EXPECT_TRUE(RowEnd(window_, 1) == plain[1]) << "the first row is drawn as the target of a drop";
        SendRelease(window_, kGrabX, RowTop(1) + 2);

        SendPress(window_, kGrabX, RowTop(3) + 6);
        SendDragMove(window_, kGrabX, RowTop(1) + 2);
        SendRelease(window_, kGrabX, RowTop(1) + 2);
        SendKeyUp(window_, XK_Shift_L);
        const std::vector<uint8_t> move = WaitForFrameOfType(moveType, seen, kWaitMs);
        if (move.size() < 6) {
            ADD_FAILURE() << "no move arrived";
            return {};
        }
        return std::vector<uint8_t>(move.begin() + 6, move.end());
    }

    TempWorkingFolder folder_;
    ClientSession client_;
    unsigned long window_ = 0;
};
}  // namespace

TEST_F(ReorderDragProcess, APackRefreshThatPutsTheGrabbedSlotInOtherHandsMovesNothingOnTheDrop) {
    Launch("drevin-client-drag-pack", InventoryBesideTheScene());
    if (IsSkipped() || HasFatalFailure()) return;
    const std::vector<uint8_t> move =
        DragAcrossTheRefresh(kListX + 48, PackRefreshMessage(List(true), kItemSlotCount), MoveInventoryItemRequest);
    ASSERT_EQ(move.size(), 6u);
    EXPECT_EQ(move[0], kOtherSlot) << "the drop moved the potions that took the bread's slot";
    EXPECT_EQ(move[1], 1);
}

TEST_F(ReorderDragProcess, ABankRefreshThatPutsTheGrabbedSlotInOtherHandsMovesNothingOnTheDrop) {
    Launch("drevin-client-drag-bank",
           "BANK_ACCOUNT_WINDOW_POSITION=" + std::to_string(kListX) + "," + std::to_string(kListY) + "\n");
    if (IsSkipped() || HasFatalFailure()) return;
    // The menu bar laid out as the client lays it out, with the same fonts.
    ASSERT_TRUE(LoadFonts());
    const sf::Vector2u size = CaptureWindow(window_).getSize();
    BuildMenuBarFor(float(size.x), float(size.y));
    ASSERT_TRUE(ChooseFromMenuBar(window_, kViewMenu, kBankAccountRow, kWaitMs)) << "no Bank Account row";
    const std::vector<uint8_t> move =
        DragAcrossTheRefresh(kListX + 38, BankContentsMessage(List(true)), MoveBankItemRequest);
    ASSERT_EQ(move.size(), 6u);
    EXPECT_EQ(move[0], kOtherSlot) << "the drop moved the potions that took the bread's slot";
    EXPECT_EQ(move[1], 1);
}
