// Skill levels, equipment slots, repairs and the single values of the
// player's actions, from the message bytes to the records.
#include <gtest/gtest.h>

#include "data/item_predicates.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/move_delay_bonus.h"
#include "state/pending_prompt.h"
#include "state/swift_strides_counter.h"
#include "support/handler_test_fixture.h"

namespace {
using SkillsAndEquipment = HandlerTest;

// The first item id of the table for which the test holds.
int FirstItem(bool (*test)(int)) {
    for (int id = 1; id < 7000; ++id)
        if (test(id)) return id;
    // Zero means that no id from 1 to 6999 passed the test. Id 0 is never tried, so it can't be
    // mistaken for a match.
    return 0;
}
// Fixes the second argument, because FirstItem takes a pointer to a function of one int.
bool IsArmour(int id) { return IsArmorItem(id, false); }
// An item that stacks but is neither armour nor weapon: the repair test needs one that a repair
// must leave alone.
bool IsPlainGood(int id) { return IsStackable(id) && !IsArmorItem(id, false) && !IsWeaponItem(id); }
}  // namespace

TEST_F(SkillsAndEquipment, SkillLevelsKeepTheFirst33AndZeroTheRest) {
    struct Case {
        std::size_t sent;
        std::size_t kept;
    };
    for (const Case& c : {Case{40, 33}, Case{5, 5}, Case{0, 0}, Case{33, 33}}) {
        SCOPED_TRACE(c.sent);
        // The largest level sent below is 40, so a 99 still standing shows a slot the handler
        // failed to write.
        SkillLevels().fill(99);
        std::vector<uint8_t> levels(c.sent);
        // Levels start at 1 and differ by position, so neither a shift nor a zeroed slot goes
        // unseen. With 5 sent, skills 0 to 4 must read 1 to 5 and skill 5 onward 0.
        for (std::size_t i = 0; i < c.sent; ++i) levels[i] = static_cast<uint8_t>(i + 1);
        ASSERT_TRUE(Dispatch(Body(MsgSkillLevels).Bytes(levels)));
        for (std::size_t skill = 0; skill < SkillLevels().size(); ++skill) {
            EXPECT_EQ(SkillLevels()[skill], skill < c.kept ? skill + 1 : 0) << "skill " << skill;
        }
    }
}

TEST_F(SkillsAndEquipment, SkillLevelsWhoseCountPassesTheBodyChangeNothing) {
    SkillLevels().fill(7);
    NetworkMessage message(MsgSkillLevels);
    // The count is written after the bytes and popped before them, so the handler meets 200 with
    // only these ten bytes left.
    for (int i = 0; i < 10; ++i) message.PushU8(1);
    message.PushU32(200);  // says 200 bytes while 10 remain
    EXPECT_FALSE(Dispatch(message));
    // Not even the clearing seen with a short array may happen here: the count has to be judged
    // before the first level is written.
    for (uint8_t level : SkillLevels()) EXPECT_EQ(level, 7);
}

TEST_F(SkillsAndEquipment, EquipmentSlotsAreClearedFirstAndHoldOnlyPackRows) {
    struct Case {
        const char* name;
        std::vector<uint16_t> sent;
        std::array<uint16_t, 15> stored;
    };
    // Row 38 is the last one accepted. In the third case 39 and 40000 each become 0, while 38
    // stays in its own position, so a bad row costs only its own slot. Elements left out of the
    // expected array are zero: {3, 38, 1} also demands twelve empty slots.
    const Case cases[] = {
        {"empty array empties all", {}, {}},
        {"short array leaves the rest empty", {3, 38, 1}, {3, 38, 1}},
        {"beyond the pack is no row", {39, 40000, 38, 0}, {0, 0, 38, 0}},
        {"values past 15 ignored", std::vector<uint16_t>(20, 2), {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case sends or expects 9, so a slot that was not cleared stands out.
        EquipmentSlots().fill(9);
        ASSERT_TRUE(Dispatch(Body(MsgEquipmentSlots).U16Array(c.sent)));
        EXPECT_EQ(EquipmentSlots(), c.stored);
    }
}

TEST_F(SkillsAndEquipment, RepairRewritesTheConditionOfArmourAndWeaponsInPackRows) {
    const int weapon = FirstItem(IsWeaponItem);
    const int armour = FirstItem(IsArmour);
    const int good = FirstItem(IsPlainGood);
    ASSERT_NE(weapon * armour * good, 0);
    struct Case {
        const char* name;
        uint8_t row;
        int itemId;
        bool repaired;
    };
    // Rows 0 and 39 are given a weapon on purpose: the row alone is then the reason for the
    // refusal, not the item.
    const Case cases[] = {
        {"weapon", 5, weapon, true},
        {"armour in the last row", 38, armour, true},
        {"neither armour nor weapon", 6, good, false},
        {"row 0 holds the gold", 0, weapon, false},
        {"row 39 is past the pack", 39, weapon, false},
        {"empty row", 7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCalls().clear();
        // The refused cases search the whole pack for 127, so a condition left by an earlier
        // repaired case would fail them.
        PlayerInventory() = ItemSlotList{};
        // The check keeps row 39 from being written past the end of the list; the message still
        // names that row. A condition of 40 differs from the 127 sent, so a rewrite shows.
        if (c.row < PlayerInventory().size()) PlayerInventory()[c.row] = ItemSlot{uint16_t(c.itemId), 40, 1};
        ASSERT_TRUE(Dispatch(Body(MsgRepairResult).U8(c.row).U16(127)));
        if (c.repaired) {
            EXPECT_EQ(PlayerInventory()[c.row].count, 127);
            EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"system: You repair the item..."});
        } else {
            // Looks at every slot, since a refused repair must not land in a neighbouring row
            // either.
            for (const ItemSlot& slot : PlayerInventory()) EXPECT_NE(slot.count, 127);
            EXPECT_TRUE(RecordedCalls().empty());
        }
    }
}

TEST_F(SkillsAndEquipment, SkillRaisedNamesTheSkillInLowerCase) {
    // The second byte, 77 here and 0 below, leaves no trace in the text. Skill 200 has no name and
    // must give the placeholder.
    ASSERT_TRUE(Dispatch(Body(MsgSkillRaised).U8(0).U8(77)));
    ASSERT_TRUE(Dispatch(Body(MsgSkillRaised).U8(16).U8(0)));
    ASSERT_TRUE(Dispatch(Body(MsgSkillRaised).U8(200).U8(0)));
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{
                                   "alert: Your alchemy/cleric skill level has increased.",
                                   "alert: Your meditation skill level has increased.",
                                   "alert: Your <unknown> skill level has increased.",
                               }));
}

TEST_F(SkillsAndEquipment, SingleValues) {
    SetSelectedSpecialAttack(2003);
    ASSERT_TRUE(Dispatch(Body(MsgSpecialAttackCleared)));
    EXPECT_EQ(GetSelectedSpecialAttack(), 0);

    ASSERT_TRUE(Dispatch(Body(MsgMoveDelayBonus).U32(0xFFFFFFFF)));
    EXPECT_EQ(GetMoveDelayBonus(), 0xFFFFFFFFu);

    ASSERT_TRUE(Dispatch(Body(MsgSwiftStridesCounter).U8(12)));
    EXPECT_EQ(GetSwiftStridesCounter(), 12);
    // Going from 12 back to 0 shows that the value is replaced, not added to, and that zero is a
    // value like the others.
    ASSERT_TRUE(Dispatch(Body(MsgSwiftStridesCounter).U8(0)));
    EXPECT_EQ(GetSwiftStridesCounter(), 0);
    EXPECT_TRUE(RecordedCalls().empty());
}
