// A press on a row of the crafting page or of the old rings trader's page,
// a server message that puts something else on that row, and the release on
// the same spot, in the built client: the client runs as its own process
// under Xvfb against the loopback test server. The press is drawn held; once
// the message has moved the rows, the row is no longer drawn held, and the
// release sends nothing. A line said afterwards shows that the release was
// handled: the client handles the events in order, so a request the release
// sent would have come first.
//
// The crafting page: a Rogue with Poisoning at level 1, a dagger, a broad
// sword and a bottle of poison in the pack; "/poisoning" opens the page,
// whose first row is the Poison Dagger. The press is on the dagger; the
// server's skill levels raise Poisoning to 2, which lists the Poison Broad
// Sword above it. The old rings trader: broken rings in pack slots 3 and 5;
// the press is on slot 3's ring, and a pack refresh without it puts slot 5's
// ring on that row.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

#include "data/item_type.h"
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
constexpr std::size_t kClassStat = 15;
constexpr uint8_t kRogue = 5;
constexpr int kPoisoning = 20;
constexpr uint16_t kPoisonDagger = 118;
constexpr uint8_t kDaggerSlot = 2;
constexpr uint8_t kBroadSwordSlot = 3;
constexpr uint8_t kPoisonSlot = 4;
constexpr uint8_t kFirstRingRow = 3;
constexpr uint8_t kSecondRingRow = 5;
// Where the settings put either page (UI scale 1: pixels), beside the world
// view: the crafting page's rows from y + 56, the trader's buttons from
// y + 65, 13 apart; the buttons 6 units in and the names 20.
constexpr int kPageX = 700;
constexpr int kPageY = 100;
constexpr int kButtonX = kPageX + 11;
constexpr int kNameX = kPageX + 20;

int CraftingRowTop(int row) { return ListRowTop(kPageY, row); }
int TraderRowTop(int row) { return kPageY + 65 + 13 * row; }

NetworkMessage SkillLevels(uint8_t poisoning) {
    std::vector<uint8_t> levels(kSkillIdCount, 1);
    levels[kPoisoning] = poisoning;
    return SkillLevelsMessage(levels);
}

// The page's rows at a Poisoning level, in id order, as the window lists them.
std::vector<int> PoisoningRows(int level) {
    BuildItemTypeTable();
    std::vector<int> rows;
    for (int id = 1; id < kItemTypeCount; ++id) {
        const ItemType& type = GetItemType(id);
        if (type.skill == kPoisoning && type.minLevel <= level && (id < 802 || id > 805)) rows.push_back(id);
    }
    return rows;
}

ItemSlotList CraftingPack() {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], 300);
    pack[kDaggerSlot] = ItemSlot{31, 50, 1};
    pack[kBroadSwordSlot] = ItemSlot{29, 50, 2};
    pack[kPoisonSlot] = ItemSlot{274, 5, 3};
    return pack;
}

ItemSlotList RingPack(bool firstRing) {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], 300);
    if (firstRing) pack[kFirstRingRow] = ItemSlot{591, 60, 1};
    pack[kSecondRingRow] = ItemSlot{596, 70, 2};
    return pack;
}

// Logged in as a Rogue beside the old rings trader, with the pack given.
std::vector<NetworkMessage> LoginAnswers(const ItemSlotList& pack) {
    WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
    update.stats[kClassStat] = kRogue;
    update.proximity.atSpecialTrader = true;
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(PackRefreshMessage(pack, kItemSlotCount));
    answers.push_back(SkillLevels(1));
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

std::vector<NetworkMessage> CraftingAnswer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    return LoginAnswers(CraftingPack());
}

// Every action the menu's Trade row sends is answered with the trader's offer.
std::vector<NetworkMessage> RingTraderAnswer(const NetworkMessage& request) {
    if (request.type == LoginRequest) return LoginAnswers(RingPack(true));
    if (request.type != ActionRequest) return {};
    NetworkMessage offer(MsgRingTraderOffer);
    offer.PushString("Old Rings");
    return {offer};
}

// The pixels of a row's button (12 x 12) whose top lies at top, as the
// window shows it now.
std::vector<sf::Color> ButtonPicture(unsigned long window, int top) { return CaptureArea(window, kPageX + 6, top, 12, 12); }

// The world view shows the scene's ground, and the window has room for the
// page beside it.
bool GroundDrawn(unsigned long window) { return SceneGroundDrawn(window, kPageX + 238, kPageY + 577); }

// A row's name drawn on the page: the page's light body and, on it, the
// name's black or grey letters.
bool NameDrawn(unsigned long window, int top) {
    const sf::Image image = CaptureWindow(window);
    const AreaRect row{float(kNameX), float(top), 120, 13};
    if (image.getSize().x < unsigned(kNameX + 120) || image.getSize().y < unsigned(top + 13)) return false;
    const auto light = [](sf::Color c) { return c.r > 200 && c.g > 200 && c.b > 180; };
    const auto ink = [](sf::Color c) { return c.r < 150 && c.g < 150 && c.b < 150; };
    return !FindPixels(image, row, light).Empty() && !FindPixels(image, row, ink).Empty();
}

// The client logged in with its per-user files in the test's folder, the
// page placed at (kPageX, kPageY) by the settings.
class HeldRowProcess : public ::testing::Test {
protected:
    void Launch(const char* program, const char* pageKey, TestServerResponder answer) {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        const std::string home = PrepareClientFolder(folder_.Path());
        const std::string place =
            std::string(pageKey) + "=" + std::to_string(kPageX) + "," + std::to_string(kPageY) + "\n";
        ASSERT_TRUE(PrepareGameScene(folder_.Path(), home, place));
        client_ = LaunchAndLogIn(home, program, answer, "Walker", "secret", kWaitMs);
        ASSERT_TRUE(client_.failure.empty()) << client_.failure;
        window_ = client_.window;
        ASSERT_TRUE(WaitUntil([&] { return GroundDrawn(window_); }, kWaitMs)) << "the game screen never showed";
    }
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }

    // Pressed on the button whose row's top lies at top, and drawn held;
    // the server's messages then move the rows, and moved tells when that
    // is drawn; the button is no longer drawn held, and the release on the
    // same spot is followed by a line said.
    void PressMoveAndRelease(int top, const std::vector<NetworkMessage>& messages, bool (*moved)(unsigned long)) {
        const std::vector<sf::Color> unheld = ButtonPicture(window_, top);
        ASSERT_FALSE(unheld.empty());
        SendPress(window_, kButtonX, top + 6);
        std::vector<sf::Color> held;
        ASSERT_TRUE(WaitUntil([&] {
            held = ButtonPicture(window_, top);
            return held != unheld;
        }, kWaitMs)) << "the button was not drawn held";
        for (const NetworkMessage& message : messages) TestServerSendMessage(message);
        ASSERT_TRUE(WaitUntil([&] { return moved(window_); }, kWaitMs)) << "the moved rows were not drawn";
        EXPECT_TRUE(ButtonPicture(window_, top) != held) << "the row is still drawn held";
        SendRelease(window_, kButtonX, top + 6);
        ASSERT_TRUE(SayInTheChatLine(window_, "done", kWaitMs)) << "the line said never came";
    }

    TempWorkingFolder folder_;
    ClientSession client_;
    unsigned long window_ = 0;
};
}  // namespace

TEST_F(HeldRowProcess, APressOnACraftingRowThenARowListedAboveItThenTheReleaseCraftsNothing) {
    Launch("drevin-client-held-craft-row", "SPECIFIC_SKILL_WINDOW_POSITION", CraftingAnswer);
    if (IsSkipped() || HasFatalFailure()) return;
    const std::vector<int> atOne = PoisoningRows(1);
    ASSERT_FALSE(atOne.empty());
    ASSERT_EQ(atOne.front(), kPoisonDagger);
    ASSERT_GT(PoisoningRows(2).size(), atOne.size());
    SendKey(window_, XK_Return);
    SendText(window_, "/poisoning");
    SendKey(window_, XK_Return);
    const int lastRow = static_cast<int>(atOne.size()) - 1;
    ASSERT_TRUE(WaitUntil([&] { return NameDrawn(window_, CraftingRowTop(lastRow)); }, kWaitMs))
        << "the Poisoning page was not drawn";

    const std::size_t seen = ClientFrames().size();
    // Once the broad sword is listed, the page has a row more.
    PressMoveAndRelease(CraftingRowTop(0), {SkillLevels(2)}, [](unsigned long window) {
        return NameDrawn(window, CraftingRowTop(static_cast<int>(PoisoningRows(1).size())));
    });
    EXPECT_TRUE(FramesOfType(CraftRequest, seen).empty()) << "the release crafted the row listed under it";
}

TEST_F(HeldRowProcess, APressOnARingRowThenAPackRefreshWithoutItThenTheReleaseTradesNothing) {
    Launch("drevin-client-held-ring-row", "CUSTOM_TRADE_WINDOW_POSITION", RingTraderAnswer);
    if (IsSkipped() || HasFatalFailure()) return;
    // The menu bar laid out as the client lays it out, with the same fonts.
    ASSERT_TRUE(LoadFonts());
    const sf::Vector2u size = CaptureWindow(window_).getSize();
    BuildMenuBarFor(float(size.x), float(size.y));
    ASSERT_TRUE(ChooseFromMenuBar(window_, kActionMenu, kTradeRow, kWaitMs)) << "no Trade row in the Action menu";
    ASSERT_TRUE(WaitUntil([&] { return NameDrawn(window_, TraderRowTop(1)); }, kWaitMs))
        << "the two rings were not drawn";

    const std::size_t seen = ClientFrames().size();
    PressMoveAndRelease(TraderRowTop(0), {PackRefreshMessage(RingPack(false), kItemSlotCount)},
                        [](unsigned long window) { return !NameDrawn(window, TraderRowTop(1)); });
    EXPECT_TRUE(FramesOfType(RingTradeRequest, seen).empty()) << "the release traded the ring that moved under it";
}
