// A bank transfer in the built client, which runs as its own process under
// Xvfb against the loopback test server: logged in beside the banker, with
// another player (id 2) next to the player; View > Bank Account opens the
// account beside the world view, 9 loaves of bread in bank slot 3. Alt and
// a click on the bread's Send button ask how many. The server's next world
// update takes the player from the banker: the bank window closes and the
// question ends with "Bank transfer cancelled." drawn as the newest message
// line. The "2" typed then is only spoken, and a click on the other player
// transfers nothing. A line said afterwards shows that every key and click
// before it was handled.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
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
constexpr const char* kProgram = "drevin-client-bank-transfer";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
constexpr uint16_t kOtherPlayerId = 2;
constexpr uint8_t kBreadSlot = 3;
// The bank window beside the world view (UI scale 1: pixels). With no gold
// in the account the bread is its first row; the row's Send button lies 20
// units in, its text 38.
constexpr int kBankX = 700;
constexpr int kBankY = 100;
constexpr int kBreadRowTop = ListRowTop(kBankY, 0);
constexpr int kSendButtonX = kBankX + 26;
constexpr int kRowTextX = kBankX + 38;

int OtherPlayerCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}

WorldUpdateRecord Update(bool atBanker) {
    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    update.proximity.inBank = atBanker;
    update.creatures.push_back(StandingGaper(uint16_t(OtherPlayerCell()), kOtherPlayerId));
    return update;
}

// The login answered beside the banker; every action (the bank window's
// opening asks with action 52) answered with the account.
std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type == LoginRequest) {
        std::vector<NetworkMessage> answers = SampleLoginAccepted();
        answers.push_back(WriteWorldUpdate(Update(true)));
        return answers;
    }
    if (request.type != ActionRequest) return {};
    ItemSlotList bank{};
    bank[kBreadSlot] = ItemSlot{256, 9, 1};
    return {BankContentsMessage(bank)};
}

// The bread's row of the bank window is drawn: the window's light body and
// the row text's dark letters on it.
bool BreadRowDrawn(unsigned long window) {
    return ListRowTextDrawn(CaptureWindow(window), float(kRowTextX), float(kBreadRowTop));
}

// The client logged in beside the banker, the other player drawn.
class BankTransferProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        const std::string home = PrepareClientFolder(folder_.Path());
        // Solid message boxes, no name labels, and the bank window's place
        // beside the world view.
        ASSERT_TRUE(PrepareGameScene(folder_.Path(), home,
                                     "OPTION_CLEAR_TEXT=1\nOPTION_NAMES_ON=0\nBANK_ACCOUNT_WINDOW_POSITION=" +
                                         std::to_string(kBankX) + "," + std::to_string(kBankY) + "\n"));
        // The menu bar laid out and the message lines measured with the
        // client's own fonts.
        ASSERT_TRUE(LoadFonts());
        client_ = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
        ASSERT_TRUE(client_.failure.empty()) << client_.failure;
        ASSERT_TRUE(WaitForDrawnGaper(client_.window, OtherPlayerCell(), kWaitMs)) << "the other player never showed";
    }
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }

    TempWorkingFolder folder_;
    ClientSession client_;
};
}  // namespace

TEST_F(BankTransferProcess, ATransferAskedAtTheBankerAndAnsweredAfterLeavingItSendsNothing) {
    const unsigned long window = client_.window;
    const ScenePoint other = DrawnGaperMiddle(OtherPlayerCell());
    // View > Bank Account opens the account beside the banker.
    const sf::Vector2u size = CaptureWindow(window).getSize();
    BuildMenuBarFor(float(size.x), float(size.y));
    ASSERT_TRUE(ChooseFromMenuBar(window, kViewMenu, kBankAccountRow, kWaitMs)) << "no Bank Account row in the View menu";
    ASSERT_TRUE(WaitUntil([&] { return BreadRowDrawn(window); }, kWaitMs)) << "the bank's bread was not drawn";

    // Alt and Send on the bread: the question, nothing sent.
    SendKeyDown(window, XK_Alt_L);
    SendClick(window, kSendButtonX, kBreadRowTop + 6);
    SendKeyUp(window, XK_Alt_L);
    ASSERT_TRUE(WaitUntil([&] { return NewestMessageLineShows(window, "How many do you want to transfer?"); }, kWaitMs))
        << "the question was not shown";

    // The player is taken from the banker, without a word from the server:
    // the window closes, and the question ends with its notice.
    TestServerSendMessage(WriteWorldUpdate(Update(false)));
    ASSERT_TRUE(WaitUntil([&] { return !BreadRowDrawn(window); }, kWaitMs)) << "the bank window stayed open";
    EXPECT_TRUE(WaitUntil([&] { return NewestMessageLineShows(window, "Bank transfer cancelled."); }, kWaitMs))
        << "the transfer did not end with its notice";

    // The answer the question would have had, typed into the chat line: no
    // question waits, so it is spoken.
    const std::size_t seen = ClientFrames().size();
    SendKey(window, XK_Return);
    SendText(window, "2");
    SendKey(window, XK_Return);
    EXPECT_FALSE(WaitForFrameOfType(ChatRequest, seen, kWaitMs).empty()) << "the answer went to the ended question";
    // Then a click on the other player, once the answer's request throttle
    // is over: with no transfer waiting for its recipient it is a walk there,
    // sent in the frame that takes the click, after anything else that frame
    // sends.
    ASSERT_TRUE(WaitOutRequestThrottle(kWaitMs));
    SendClick(window, other.x, other.y);
    EXPECT_FALSE(WaitForFrameOfType(WalkToRequest, seen, kWaitMs).empty()) << "the click was not taken as a walk";
    EXPECT_TRUE(FramesOfType(TransferRequest, seen).empty()) << "the bread went to the player clicked";
}
