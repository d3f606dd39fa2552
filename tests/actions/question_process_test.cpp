// A question about a stack in the built client, answered after a right
// click on a creature: the client runs as its own process under Xvfb
// against the loopback test server, which logs it in with 10 loaves of
// bread in pack slot 5 and a creature beside the player. Alt and a click on
// the bread's drop button ask how many; a right click on the creature sends
// the forced attack; typing 5 and Enter drops five loaves of that stack, and
// no gold.
#include <gtest/gtest.h>

#include <X11/keysym.h>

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
// The inventory beside the world view (UI scale 1: pixels); its view row i
// has its top at y + 56 + 13 i and its drop button 6 units in. Row 0 is the
// gold line, row 1 the bread, the pack's only item.
constexpr int kInventoryX = 700;
constexpr int kInventoryY = 100;
constexpr int kBreadRowTop = kInventoryY + 56 + 13;

int CreatureCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}

ItemSlotList Pack() {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], 300);
    pack[kBreadSlot] = ItemSlot{256, 10, 1};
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
}  // namespace

TEST(QuestionProcess, ADropAskedThenARightClickOnACreatureThenTheAnswerDropsTheStackAskedAbout) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home,
                                 "INVENTORY_WINDOW=OPEN\nINVENTORY_WINDOW_POSITION=" + std::to_string(kInventoryX) +
                                     "," + std::to_string(kInventoryY) + "\n"));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    int width = 0, height = 0;
    ASSERT_TRUE(WaitUntil([&] { return WindowSize(window, width, height) && width > kInventoryX + 238; }, kWaitMs))
        << "no game screen beside the inventory";
    ASSERT_TRUE(WaitForDrawnGaper(window, CreatureCell(), kWaitMs)) << "the creature never showed";
    const ScenePoint creature = DrawnGaperMiddle(CreatureCell());

    // Alt and the bread's drop button: the question, nothing sent.
    SendKeyDown(window, XK_Alt_L);
    SendClick(window, kInventoryX + 11, kBreadRowTop + 6);
    SendKeyUp(window, XK_Alt_L);

    // The right click on the creature: the forced attack goes out.
    std::size_t seen = ClientFrames().size();
    SendRightClick(window, creature.x, creature.y);
    NetworkMessage attack(TargetActionRequest);
    attack.PushU16(255);
    attack.PushU16(kGaperId);
    ASSERT_EQ(WaitForFrameOfType(TargetActionRequest, seen, kWaitMs), attack.Serialize());

    // The answer drops five loaves of the bread's slot.
    seen = ClientFrames().size();
    SendText(window, "5");
    SendKey(window, XK_Return);
    ASSERT_TRUE(WaitUntil(
        [&] { return !FramesOfType(GiveItemRequest, seen).empty() || !FramesOfType(GiveGoldRequest, seen).empty(); },
        kWaitMs))
        << "the answer sent nothing";
    EXPECT_TRUE(FramesOfType(GiveGoldRequest, seen).empty()) << "the answer dropped gold";
    NetworkMessage drop(GiveItemRequest);
    drop.PushU16(255);
    drop.PushU8(kBreadSlot);
    drop.PushU16(5);
    drop.PushU32(InventoryChecksum(Pack()));
    const std::vector<RecordedFrame> drops = FramesOfType(GiveItemRequest, seen);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].bytes, drop.Serialize());

    EndClientSession(client);
}
