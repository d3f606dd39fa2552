// Lists longer than the game keeps: what cannot be kept is taken off the
// body unread and takes no room, and what is kept is what a list of
// ordinary length gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/handlers/world_data.h"
#include "net/message_type.h"
#include "net/world_update_record.h"
#include "state/game_state.h"
#include "state/tracking_marks.h"
#include "support/handler_test_fixture.h"

namespace {
using LongLists = HandlerTest;

constexpr uint32_t kLongList = 100000;

// The sample world update with its last two lists (directed effects and
// sound groups, both empty) taken off, for lists to go in their place.
Body WorldUpdateBeforeItsDirectedEffects() {
    NetworkMessage sample = SampleWorldUpdate(100, 200);
    sample.PopU32();
    sample.PopU32();
    Body body(MsgWorldUpdate);
    for (uint8_t byte : sample.body) body.U8(byte);
    return body;
}

// The effect slots as the world update's matching is described: slot by
// slot, the slot already showing the effect, else the first free one.
void MatchSlotBySlot(ActiveEffectTable& slots, uint16_t effectId, uint16_t effectType, uint16_t source,
                     uint16_t target) {
    const auto type = static_cast<uint8_t>(effectType);
    if (type == 0 || effectId == 0 || effectId >= 60000) return;
    ActiveEffect* found = nullptr;
    for (ActiveEffect& slot : slots) {
        if (slot.effectId == effectId && slot.effectType == type) {
            found = &slot;
            break;
        }
    }
    for (ActiveEffect& slot : slots) {
        if (found == nullptr && slot.effectId == 0) {
            slot.effectId = effectId;
            slot.effectType = type;
            found = &slot;
        }
    }
    if (found == nullptr) return;
    found->seen = true;
    found->sourceCell = static_cast<uint8_t>(source);
    found->targetCell = static_cast<uint8_t>(target);
}

void ApplySlotBySlot(const WorldUpdateRecord& u, ActiveEffectTable& slots) {
    for (ActiveEffect& slot : slots) slot.seen = false;
    for (const CellEffectElement& e : u.cellEffects) {
        if (e.cell < kScreenCellCount) MatchSlotBySlot(slots, e.effectId, e.effectType, e.cell, e.cell);
    }
    for (const DirectedEffect& e : u.directedEffects) {
        if (e.sourceCell < kScreenCellCount && e.targetCell < kScreenCellCount) {
            MatchSlotBySlot(slots, e.effectId, e.effectType, e.sourceCell, e.targetCell);
        }
    }
    for (ActiveEffect& slot : slots) {
        if (!slot.seen && slot.effectId != 0 && slot.effectId < 60000) slot = ActiveEffect{};
    }
}

bool SameSlots(const ActiveEffectTable& a, const ActiveEffectTable& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].effectId != b[i].effectId || a[i].effectType != b[i].effectType ||
            a[i].sourceCell != b[i].sourceCell || a[i].targetCell != b[i].targetCell || a[i].seen != b[i].seen) {
            return false;
        }
    }
    return true;
}
}  // namespace

TEST_F(LongLists, TrackingMarksPastTheTwentiethAreTakenOffUnread) {
    Body body(MsgTrackingMarks);
    body.U16(1500).U16(1600);
    for (uint32_t i = 0; i < kLongList; ++i) body.U16(uint16_t(100 + i)).U16(uint16_t(7 + i)).U8(uint8_t(i % 4)).Bool(true).Bool(false);
    body.U32(kLongList);
    NetworkMessage message = body;

    const TrackingResult result = DecodeTrackingMarks(message);
    EXPECT_TRUE(message.body.empty());
    ASSERT_EQ(result.marks.size(), std::size_t{kMaxTrackingMarks});
    EXPECT_LE(result.marks.capacity(), std::size_t{kMaxTrackingMarks});
    EXPECT_EQ(result.marks[0].row, 100);
    EXPECT_EQ(result.marks[19].row, 119);
    EXPECT_EQ(result.marks[19].col, 26);
    EXPECT_EQ(result.marks[19].kind, 3);
    EXPECT_EQ(result.originRow, 1500);
    EXPECT_EQ(result.originCol, 1600);
}

// Entries of no target take no room in the record; the targets of every
// entry come out in written order, each with its entry's source cell, and
// reach the effect slots as before.
TEST_F(LongLists, DirectedEffectsWithoutTargetsTakeNoRoom) {
    Body body = WorldUpdateBeforeItsDirectedEffects();
    for (uint32_t i = 0; i < kLongList / 2; ++i) body.U16(uint16_t(i % 300)).U32(0);
    body.U16(10).U16(700).U16(3).U16(20).U16(701).U16(4).U16(21).U32(2);  // from cell 10 to 20 and 21
    for (uint32_t i = 0; i < kLongList / 2; ++i) body.U16(uint16_t(i % 300)).U32(0);
    body.U16(30).U16(702).U16(5).U16(40).U32(1);  // from cell 30 to 40
    body.U32(kLongList + 2);
    body.U32(0);  // no sound groups

    NetworkMessage copy = body;
    const WorldUpdateRecord u = DecodeWorldUpdate(copy);
    EXPECT_LE(u.directedEffects.capacity(), 16u);
    ASSERT_EQ(u.directedEffects.size(), 3u);
    const std::vector<std::vector<uint16_t>> expected = {{10, 700, 3, 20}, {10, 701, 4, 21}, {30, 702, 5, 40}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DirectedEffect& e = u.directedEffects[i];
        EXPECT_EQ((std::vector<uint16_t>{e.sourceCell, e.effectId, e.effectType, e.targetCell}), expected[i]) << i;
    }

    ASSERT_TRUE(Dispatch(body));
    const ActiveEffectTable& slots = GetActiveEffects();
    EXPECT_EQ(slots[0].effectId, 700);
    EXPECT_EQ(slots[1].effectId, 701);
    EXPECT_EQ(slots[1].targetCell, 21);
    EXPECT_EQ(slots[2].effectId, 702);
    EXPECT_EQ(slots[2].sourceCell, 30);
    EXPECT_EQ(slots[3].effectId, 0);
}

// Update after update of effects drawn from a few ids and types, so that
// effects come back, repeat, leave and crowd the slots, beside the
// renderer's own effects and two slots showing the same effect: the slots
// come out as the slot-by-slot matching leaves them.
TEST_F(LongLists, EffectSlotsComeOutAsTheSlotBySlotMatchingLeavesThem) {
    std::mt19937 random(34);
    ActiveEffectTable& slots = GetActiveEffects();
    slots[3] = ActiveEffect{60004, 2, 9, 9, true};  // the renderer's own
    ActiveEffectTable model = slots;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        WorldUpdateRecord u = SampleWorldRecord(100, 200);
        if (round % 10 == 0) {
            // Two slots showing the same effect, which the update carries.
            for (ActiveEffectTable* table : {&slots, &model}) {
                (*table)[7] = ActiveEffect{1, 1, 5, 5, true};
                (*table)[9] = ActiveEffect{1, 1, 6, 6, true};
            }
            u.cellEffects.push_back({50, 1, 1});
        }
        const int ids = 1 + round % 40;  // from few effects to more than the slots
        const int count = static_cast<int>(random() % 60);
        auto id = [&] { return static_cast<uint16_t>(random() % 8 == 0 ? random() % 3 * 30000 : 1 + random() % ids); };
        auto type = [&] { return static_cast<uint16_t>(random() % 4 + (random() % 16 == 0 ? 0x0100 : 0)); };
        auto cell = [&] { return static_cast<uint16_t>(random() % 260); };
        for (int i = 0; i < count; ++i) u.cellEffects.push_back({cell(), id(), type()});
        for (int i = static_cast<int>(random() % 30); i > 0; --i) u.directedEffects.push_back({cell(), id(), type(), cell()});
        ApplySlotBySlot(u, model);
        ASSERT_TRUE(Dispatch(WriteWorldUpdate(u)));
        ASSERT_TRUE(SameSlots(slots, model));
    }
}
