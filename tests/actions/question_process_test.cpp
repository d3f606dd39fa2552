// Questions about a stack in the built client: the client runs as its own
// process under Xvfb against the loopback test server, which logs it in
// with 10 loaves of bread in pack slot 5, 20 logs in slot 6 and a creature
// beside the player. Alt and a click on the bread's drop button ask how
// many. A right click on the creature sends the forced attack, and typing 5
// and Enter then drops five loaves of that stack, and no gold. A plain give
// of the logs ends the question and gives one log to the creature clicked,
// and the answer moves nothing more. When the server's pack message puts
// another item in the bread's slot before the answer, the answer moves
// nothing. A line said shows that every key before it was handled.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/player_moves.h"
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

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-question";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
constexpr uint16_t kGaperId = 77;
constexpr uint8_t kBreadSlot = 5;
constexpr uint8_t kLogsSlot = 6;
constexpr uint16_t kKatana = 1;
constexpr uint16_t kUnnamedPlayer = 900;  // speaks, and the client asks for the name
// The inventory beside the world view (UI scale 1: pixels); its rows' drop
// buttons lie 6 units in and their give buttons 20 units in. Row 0 is the
// gold line, row 1 the bread, row 2 the logs.
constexpr int kBreadRowTop = ListRowTop(kSceneInventoryY, 1);
constexpr int kLogsRowTop = ListRowTop(kSceneInventoryY, 2);
constexpr int kDropButtonX = kSceneInventoryX + 11;
constexpr int kGiveButtonX = kSceneInventoryX + 25;

int CreatureCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}

ItemSlotList Pack() {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], 300);
    pack[kBreadSlot] = ItemSlot{256, 10, 1};
    pack[kLogsSlot] = ItemSlot{258, 20, 2};
    return pack;
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    update.creatures.push_back(StandingGaper(uint16_t(CreatureCell()), kGaperId));
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    // The pack before the world: once the creature is drawn, so are the
    // inventory's rows.
    answers.push_back(PackRefreshMessage(Pack(), kItemSlotCount));
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

// The client logged in, the creature and the inventory drawn.
class QuestionProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        const std::string home = PrepareClientFolder(folder_.Path());
        ASSERT_TRUE(PrepareGameScene(folder_.Path(), home, InventoryBesideTheScene()));
        client_ = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
        ASSERT_TRUE(client_.failure.empty()) << client_.failure;
        window_ = client_.window;
        int width = 0, height = 0;
        ASSERT_TRUE(
            WaitUntil([&] { return WindowSize(window_, width, height) && width > kSceneInventoryX + 238; }, kWaitMs))
            << "no game screen beside the inventory";
        ASSERT_TRUE(WaitForDrawnGaper(window_, CreatureCell(), kWaitMs)) << "the creature never showed";
        creature_ = DrawnGaperMiddle(CreatureCell());
    }
    void TearDown() override {
        if (client_.pid > 0 && client_.failure.empty()) EndClientSession(client_);
    }

    // Alt and the bread's drop button: the question, nothing sent.
    void AskToDropBread() const {
        SendKeyDown(window_, XK_Alt_L);
        SendClick(window_, kDropButtonX, kBreadRowTop + 6);
        SendKeyUp(window_, XK_Alt_L);
    }
    // The right click on the creature: the forced attack goes out, so every
    // key and click before it has been handled.
    void AttackTheCreature() const {
        const std::size_t seen = ClientFrames().size();
        SendRightClick(window_, creature_.x, creature_.y);
        NetworkMessage attack(TargetActionRequest);
        attack.PushU16(255);
        attack.PushU16(kGaperId);
        ASSERT_EQ(WaitForFrameOfType(TargetActionRequest, seen, kWaitMs), attack.Serialize());
    }
    // A line said: whatever the keys before it sent has come too.
    void Say(const std::string& line) const {
        ASSERT_TRUE(SayInTheChatLine(window_, line, kWaitMs)) << "the line said never came";
    }

    TempWorkingFolder folder_;
    ClientSession client_;
    unsigned long window_ = 0;
    ScenePoint creature_;
};

// The request of a give or drop of the pack's row, with the pack's checksum.
std::vector<uint8_t> GiveRequest(uint16_t target, uint8_t slot, uint16_t count) {
    NetworkMessage give(GiveItemRequest);
    give.PushU16(target);
    give.PushU8(slot);
    give.PushU16(count);
    give.PushU32(InventoryChecksum(Pack()));
    return give.Serialize();
}
}  // namespace

TEST_F(QuestionProcess, ADropAskedThenARightClickOnACreatureThenTheAnswerDropsTheStackAskedAbout) {
    const unsigned long window = window_;
    AskToDropBread();
    AttackTheCreature();

    // The answer drops five loaves of the bread's slot.
    const std::size_t seen = ClientFrames().size();
    SendText(window, "5");
    SendKey(window, XK_Return);
    ASSERT_TRUE(WaitUntil(
        [&] { return !FramesOfType(GiveItemRequest, seen).empty() || !FramesOfType(GiveGoldRequest, seen).empty(); },
        kWaitMs))
        << "the answer sent nothing";
    EXPECT_TRUE(FramesOfType(GiveGoldRequest, seen).empty()) << "the answer dropped gold";
    const std::vector<RecordedFrame> drops = FramesOfType(GiveItemRequest, seen);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].bytes, GiveRequest(255, kBreadSlot, 5));
}

TEST_F(QuestionProcess, APlainGiveWhileADropQuestionWaitsGivesOnlyItsOwnRowAndTheAnswerMovesNothing) {
    AskToDropBread();
    // A plain click on the logs' give button ends the question; the give
    // waits for its recipient, and the click on the creature gives one log.
    const std::size_t seen = ClientFrames().size();
    SendClick(window_, kGiveButtonX, kLogsRowTop + 6);
    SendClick(window_, creature_.x, creature_.y);
    ASSERT_EQ(WaitForFrameOfType(GiveItemRequest, seen, kWaitMs), GiveRequest(kGaperId, kLogsSlot, 1));
    // The answer the question would have had: no question waits, so it is
    // only said.
    Say("2");
    const std::vector<RecordedFrame> gives = FramesOfType(GiveItemRequest, seen);
    EXPECT_EQ(gives.size(), 1u) << "the answer moved something";
    EXPECT_TRUE(FramesOfType(GiveGoldRequest, seen).empty()) << "gold moved";
}

TEST_F(QuestionProcess, ADropQuestionWhoseRowTheServerFillsWithAnotherItemMovesNothing) {
    AskToDropBread();
    AttackTheCreature();
    // The server's pack message: the bread is gone and a katana lies in its
    // slot. A player the client does not know speaks after it; the client's
    // question for the name shows that the pack message was applied.
    ItemSlotList changed = Pack();
    changed[kBreadSlot] = ItemSlot{kKatana, 90, 1};
    const std::size_t seen = ClientFrames().size();
    TestServerSendMessage(PackRefreshMessage(changed, kItemSlotCount));
    TestServerSendMessage(SampleSpeech(kUnnamedPlayer, 1, "hello"));
    ASSERT_FALSE(WaitForFrameOfType(NameQueryRequest, seen, kWaitMs).empty()) << "the speech was never handled";
    SendText(window_, "3");
    SendKey(window_, XK_Return);
    Say("ok");
    EXPECT_TRUE(FramesOfType(GiveItemRequest, seen).empty()) << "the answer dropped something";
    EXPECT_TRUE(FramesOfType(GiveGoldRequest, seen).empty()) << "the answer dropped gold";
}
