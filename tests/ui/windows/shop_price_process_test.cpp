// A purchase at a price the player saw, in the built client: the client runs
// as its own process under Xvfb against the loopback test server, which logs
// it in at a shop with 60,000 gold and, when the Buy page asks, sends the
// merchant's list with a loaf of bread at 3 gp. A press on the bread's row,
// held while the server sends the list again, and its release; then Alt and
// a click on the bread's row ask how many, the server sends the list again,
// and the answer "10" follows. With the bread at 5,000 gp in the list sent
// again, neither the release nor the answer buys anything, and each ends
// with "Buy cancelled." drawn as the newest message line; with the list sent
// again as it was, the release buys one loaf and the answer ten, as a plain
// purchase does. A speech of a player the client does not know follows
// each list: the client's question for the name shows that the list was
// applied. A line said afterwards shows that every key and click before it
// was handled.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "net/requests_actions.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"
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
constexpr const char* kProgram = "drevin-client-shop-price";
constexpr uint16_t kBread = 256;
constexpr uint16_t kSeenPrice = 3;
constexpr uint16_t kChangedPrice = 5000;
constexpr uint32_t kGold = 60000;
// The buy page beside the world view (UI scale 1: pixels): the bread is its
// first offer, one row below the gold line; the row's button lies 6 units
// in, its name 20, and its price ends 6 units before the page's right edge.
constexpr int kShopX = 700;
constexpr int kShopY = 100;
constexpr int kBreadRowTop = ListRowTop(kShopY, 1);
constexpr int kButtonX = kShopX + 11;
constexpr int kNameX = kShopX + 20;
constexpr int kPriceAreaX = kShopX + 130;  // right of the name, left of any price
constexpr int kPriceAreaRight = kShopX + 233;
constexpr const char* kCancelled = "Buy cancelled.";

ItemSlotList Pack() {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], kGold);
    return pack;
}

NetworkMessage BuyList(uint16_t breadPrice) {
    ShopList list{};
    list[0] = {kBread, breadPrice};
    list[1] = {282, 25};  // Lesser Heal Potion
    return ShopListMessage(MsgShopBuyList, list);
}

// Logged in at a shop; the buy page's list at the price the player sees.
std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type == LoginRequest) {
        std::vector<NetworkMessage> answers = SampleLoginAccepted();
        answers.push_back(PackRefreshMessage(Pack(), kItemSlotCount));
        WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
        update.proximity.inShop = true;
        answers.push_back(WriteWorldUpdate(update));
        return answers;
    }
    if (request.type != ActionRequest || request.body.empty()) return {};
    if (request.body.back() == kActionShopBuyList) return {BuyList(kSeenPrice)};
    if (request.body.back() == kActionPackRefresh) return {PackRefreshMessage(Pack(), kItemSlotCount)};
    return {};
}

// The purchase of count loaves, with the pack's checksum.
std::vector<uint8_t> BuyRequestOf(uint16_t count) {
    NetworkMessage buy(BuyRequest);
    buy.PushU16(kBread);
    buy.PushU16(count);
    buy.PushU32(InventoryChecksum(Pack()));
    return buy.Serialize();
}

bool IsInk(sf::Color c) { return c.r < 150 && c.g < 150 && c.b < 150; }

// Where the bread's price drawn now begins: the left edge of the ink right
// of its name; -1 for none. A dearer price is wider and begins further left.
int BreadPriceLeft(unsigned long window) {
    const sf::Image image = CaptureWindow(window);
    const AreaRect area{float(kPriceAreaX), float(kBreadRowTop), float(kPriceAreaRight - kPriceAreaX), 12};
    const PixelBox ink = FindPixels(image, area, IsInk);
    return ink.Empty() ? -1 : ink.left;
}

// The pixels of the bread row's button (12 x 12) as the window shows it now.
std::vector<sf::Color> BreadButton(unsigned long window) {
    return CaptureArea(window, kShopX + 6, kBreadRowTop, 12, 12);
}

// What the server received after a step: the purchases, and whether the
// step ended with the cancel notice drawn.
struct StepOutcome {
    std::vector<RecordedFrame> buys;
    bool cancelShown = false;
};

// The client logged in at the shop, the buy page open beside the world view
// with the bread drawn at the price seen.
class ShopPriceProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        const std::string home = PrepareClientFolder(folder_.Path());
        // Solid message boxes, no name labels, and the buy page's place.
        ASSERT_TRUE(PrepareGameScene(folder_.Path(), home,
                                     MessageLinesAndWindowAt("SHOP_BUY_WINDOW_POSITION", kShopX, kShopY)));
        // The menu bar laid out and the message lines measured with the
        // client's own fonts.
        ASSERT_TRUE(LoadFonts());
        client_ = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
        ASSERT_TRUE(client_.failure.empty()) << client_.failure;
        window_ = client_.window;
        ASSERT_TRUE(WaitUntil([&] { return SceneGroundDrawn(window_, kShopX + 238, kShopY + 577); }, kWaitMs))
            << "the game screen never showed";
        const sf::Vector2u size = CaptureWindow(window_).getSize();
        BuildMenuBarFor(float(size.x), float(size.y));
        ASSERT_TRUE(ChooseFromMenuBar(window_, kActionMenu, kBuyRow, kWaitMs)) << "no Buy row in the Action menu";
        ASSERT_TRUE(WaitUntil([&] { return ListRowTextDrawn(CaptureWindow(window_), kNameX, kBreadRowTop); }, kWaitMs))
            << "the bread's row was not drawn";
        ASSERT_TRUE(WaitUntil([&] { return (seenPriceLeft_ = BreadPriceLeft(window_)) >= 0; }, kWaitMs))
            << "the bread's price was not drawn";
    }
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }

    // The list sent again with the bread at the price, applied, and drawn:
    // a dearer price begins further left than the price seen.
    void SendListAgain(uint16_t breadPrice) {
        const std::size_t seen = ClientFrames().size();
        TestServerSendMessage(BuyList(breadPrice));
        TestServerSendMessage(SampleSpeech(nextUnknownSpeaker_++, 1, "hello"));
        ASSERT_FALSE(WaitForFrameOfType(NameQueryRequest, seen, kWaitMs).empty()) << "the speech was never handled";
        ASSERT_TRUE(WaitUntil([&] {
            const int left = BreadPriceLeft(window_);
            return breadPrice == kSeenPrice ? left == seenPriceLeft_ : left >= 0 && left < seenPriceLeft_ - 10;
        }, kWaitMs)) << "the bread's price was not drawn as the list sent again has it";
    }

    // The purchases since `seen` and the notice, once a purchase came or the
    // notice was drawn, and a line said after it.
    StepOutcome Outcome(std::size_t seen) {
        StepOutcome outcome;
        EXPECT_TRUE(WaitUntil([&] {
            return !FramesOfType(BuyRequest, seen).empty() || NewestMessageLineShows(window_, kCancelled);
        }, kWaitMs)) << "neither a purchase nor its cancel notice came";
        outcome.cancelShown = NewestMessageLineShows(window_, kCancelled);
        EXPECT_TRUE(SayInTheChatLine(window_, "done", kWaitMs)) << "the line said never came";
        outcome.buys = FramesOfType(BuyRequest, seen);
        return outcome;
    }

    // Alt and a click on the bread's row ask how many; the list comes again
    // with the bread at the price; then the answer "10".
    StepOutcome AskListAgainAndAnswer(uint16_t breadPrice) {
        SendKeyDown(window_, XK_Alt_L);
        SendClick(window_, kButtonX, kBreadRowTop + 6);
        SendKeyUp(window_, XK_Alt_L);
        EXPECT_TRUE(WaitUntil([&] { return NewestMessageLineShows(window_, "How many do you want to buy?"); }, kWaitMs))
            << "the question was not shown";
        const std::size_t seen = ClientFrames().size();
        SendListAgain(breadPrice);
        if (HasFatalFailure()) return {};
        EXPECT_TRUE(WaitOutRequestThrottle(kWaitMs));
        SendText(window_, "10");
        SendKey(window_, XK_Return);
        return Outcome(seen);
    }

    // A press on the bread's row, drawn held; the list comes again with the
    // bread at the price (the row stays drawn held only at the price seen);
    // then the release on the same spot, after the action wait.
    StepOutcome PressListAgainAndRelease(uint16_t breadPrice) {
        const std::vector<sf::Color> unheld = BreadButton(window_);
        EXPECT_FALSE(unheld.empty());
        const std::size_t seen = ClientFrames().size();
        SendPress(window_, kButtonX, kBreadRowTop + 6);
        EXPECT_TRUE(WaitUntil([&] { return BreadButton(window_) != unheld; }, kWaitMs))
            << "the bread's row was not drawn held";
        SendListAgain(breadPrice);
        if (HasFatalFailure()) return {};
        EXPECT_EQ(BreadButton(window_) != unheld, breadPrice == kSeenPrice)
            << "the row is drawn held exactly while its release buys";
        EXPECT_TRUE(WaitOutActionThrottle(kWaitMs));
        SendRelease(window_, kButtonX, kBreadRowTop + 6);
        return Outcome(seen);
    }

    TempWorkingFolder folder_;
    ClientSession client_;
    unsigned long window_ = 0;
    int seenPriceLeft_ = -1;
    uint16_t nextUnknownSpeaker_ = 900;
};
}  // namespace

// The press first: the question's own line comes before its answer, so the
// notice the answer ends with is drawn anew, not left from the press.
TEST_F(ShopPriceProcess, AfterThePriceChangedNeitherTheReleaseOfAPressHeldNorTheAnswerBuys) {
    const StepOutcome released = PressListAgainAndRelease(kChangedPrice);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(released.buys.empty()) << "the release bought at the new price";
    EXPECT_TRUE(released.cancelShown) << "the release did not end with its notice";

    // The list as the player saw it, then the question while it changes.
    SendListAgain(kSeenPrice);
    ASSERT_FALSE(HasFatalFailure());
    const StepOutcome answered = AskListAgainAndAnswer(kChangedPrice);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(answered.buys.empty()) << "the answer bought at the new price";
    EXPECT_TRUE(answered.cancelShown) << "the answer did not end with its notice";
}

TEST_F(ShopPriceProcess, WithTheListSentAgainAsItWasTheReleaseAndTheAnswerBuyAsAPlainPurchaseDoes) {
    const StepOutcome released = PressListAgainAndRelease(kSeenPrice);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(released.buys.size(), 1u);
    EXPECT_EQ(released.buys[0].bytes, BuyRequestOf(1));
    EXPECT_FALSE(released.cancelShown);

    const StepOutcome answered = AskListAgainAndAnswer(kSeenPrice);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(answered.buys.size(), 1u);
    EXPECT_EQ(answered.buys[0].bytes, BuyRequestOf(10));
    EXPECT_FALSE(answered.cancelShown);
}
