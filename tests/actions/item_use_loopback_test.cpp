// Item use and spell casting over a real connection to the loopback test
// server: the frames it receives, byte for byte.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "actions/item_moves.h"
#include "actions/item_use.h"
#include "actions/skill_actions.h"
#include "actions/target_mode.h"
#include "data/screen_geometry.h"
#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "net/requests.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "support/world_state_fixture.h"
#include "support/loopback_session.h"
#include "support/seam_guard.h"
#include "support/wait_until.h"

namespace {
using Bytes = std::vector<uint8_t>;
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;
constexpr uint16_t kBread = 256;
constexpr uint16_t kKatana = 1;

// The request gates read the connection's clock: held still, well past the
// start, so that every gate is open once and the test decides the rest.
std::atomic<uint64_t> g_nowMs{1000000};
uint64_t TestNow() { return g_nowMs.load(); }

class ItemUseOverTheNetwork : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        nw_GetConnectionSeams().now = TestNow;
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
        SetTestServerResponder(nullptr);
        ASSERT_TRUE(ConnectSessionToTestServer(kWaitMs));
        nw_ResetActionTimers();
        SetTargetMode(kNoTargetMode);
    }
    void TearDown() override {
        nw_Disconnect();
        StopTestServer();
        nw_ResetActionTimers();
        SetTargetMode(kNoTargetMode);
        WorldStateTest::TearDown();
    }

    // The frames received from here on, until count of them have come.
    std::vector<Bytes> NextFrames(std::size_t count) {
        const std::size_t from = seen_;
        std::vector<RecordedFrame> frames;
        WaitUntil(
            [&] {
                frames = ClientFrames();
                return frames.size() >= from + count;
            },
            kWaitMs);
        std::vector<Bytes> result;
        for (std::size_t i = from; i < frames.size(); ++i) result.push_back(frames[i].bytes);
        seen_ = frames.size();
        return result;
    }
    void SkipFramesSoFar() { seen_ = ClientFrames().size(); }

private:
    SeamGuard<ConnectionSeams> clock_{nw_GetConnectionSeams()};
    std::size_t seen_ = 0;
};

Bytes Frame(NetworkMessage message) { return message.Serialize(); }

TEST_F(ItemUseOverTheNetwork, UsingItemsSendsTheirRequestsByteForByte) {
    SkipFramesSoFar();
    PlayerInventory()[0] = ItemSlot{1, 44, 0};  // 300 gold
    PlayerInventory()[4] = ItemSlot{kBread, 3, 1};
    PlayerInventory()[5] = ItemSlot{kKatana, 120, 2};

    UseInventoryItem(4);
    NetworkMessage eat(ActionRequest);
    eat.PushU8(14);
    NetworkMessage use(UseItemRequest);
    use.PushU8(4);
    use.PushU32(InventoryChecksum(PlayerInventory()));  // with the loaf eaten
    EXPECT_EQ(PlayerInventory()[4].count, 2);
    EXPECT_EQ(NextFrames(2), (std::vector<Bytes>{Frame(eat), Frame(use)}));

    UseInventoryItem(5);
    NetworkMessage equip(EquipRequest);
    equip.PushU8(1);
    equip.PushU8(5);
    EXPECT_EQ(NextFrames(1), std::vector<Bytes>{Frame(equip)});

    ASSERT_TRUE(MoveInventoryItem(5, 1));
    NetworkMessage move(MoveInventoryItemRequest);
    move.PushU8(5);
    move.PushU8(1);
    move.PushU32(InventoryChecksum(PlayerInventory()));
    EXPECT_EQ(PlayerInventory()[4].listPosition, 2);
    EXPECT_EQ(NextFrames(1), std::vector<Bytes>{Frame(move)});
}

TEST_F(ItemUseOverTheNetwork, ASpellThatNeedsATargetWaitsForTheClickThatSendsIt) {
    InitScreenCellGeometry();
    const int cell = FindScreenCell(14, 13);
    ASSERT_GE(cell, 0);
    GetVisibleCells().creatureId[static_cast<std::size_t>(cell)] = 300;
    GetPlayerState().classId = 6;  // a Wizard
    SkillLevels()[15] = 20;
    PlayerInventory()[2] = ItemSlot{302, 1, 0};  // the reagents of Lightning Bolt
    PlayerInventory()[3] = ItemSlot{299, 1, 0};
    SkipFramesSoFar();

    BeginSkillAction(331, true);
    EXPECT_EQ(GetTargetMode(), 254);
    // Nothing goes out before the click.
    NetworkMessage marker(0xFFFF);
    nw_SendMessage(marker);
    EXPECT_EQ(NextFrames(1), std::vector<Bytes>{Frame(marker)});

    CompleteTargetMode(cell, false);
    NetworkMessage cast(TargetActionRequest);
    cast.PushU16(254);
    cast.PushU16(300);
    EXPECT_EQ(NextFrames(1), std::vector<Bytes>{Frame(cast)});
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
}

}  // namespace
