/*
 * Checks CanUseSkill against the class table, the free pass of staff classes and game masters, and
 * the skill that a worn ring lends. WearRingGranting stages a ring and its spell, then links an
 * equipment slot to a pack row and that row to the ring, so the check has to follow slot, row,
 * ring, spell and skill in turn. The tests write the shared game state records directly, and set
 * the class again after each reset.
 */
#include <gtest/gtest.h>

#include "actions/skill_checks.h"
#include "data/class_skills.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "support/world_state_fixture.h"

namespace {
constexpr int kRingItem = 1500;
constexpr int kWizardSpell = 1501;
constexpr int kRingRow = 4;

class SkillCheckTest : public WorldStateTest {
protected:
    static void WearRingGranting(int slot, int skill) {
        StageItemType(kWizardSpell).skill = static_cast<uint8_t>(skill);
        StageItemType(kRingItem).grantedSpell = kWizardSpell;
        PlayerInventory()[kRingRow].itemId = kRingItem;
        // An equipment slot holds the number of a pack row, not an item id.
        EquipmentSlots()[static_cast<std::size_t>(slot)] = kRingRow;
    }
};
}  // namespace

TEST_F(SkillCheckTest, EachClassByItsTableRow) {
    for (int cls = 0; cls <= 6; ++cls) {
        GetPlayerState().classId = static_cast<uint8_t>(cls);
        for (int skill = 0; skill <= 32; ++skill)
            EXPECT_EQ(CanUseSkill(skill), GetClassSkillValue(cls, skill) > 0) << cls << "/" << skill;
    }
    GetPlayerState().classId = 3;  // Fighter
    EXPECT_TRUE(CanUseSkill(9));   // Healing, capped at 5
    EXPECT_FALSE(CanUseSkill(13)); // Magery/Cleric
    GetPlayerState().classId = 0;  // no class: nothing
    EXPECT_FALSE(CanUseSkill(4));
}

TEST_F(SkillCheckTest, StaffClassesAndGameMastersPassEveryCheck) {
    for (int cls : {7, 8, 9, 10, 255}) {
        GetPlayerState().classId = static_cast<uint8_t>(cls);
        for (int skill = 0; skill <= 32; ++skill) EXPECT_TRUE(CanUseSkill(skill)) << cls << "/" << skill;
        // 33 and -1 lie just outside the skills 0 to 32, and staff do not get past that range
        // test.
        EXPECT_FALSE(CanUseSkill(33));
        EXPECT_FALSE(CanUseSkill(-1));
    }
    GetPlayerState().classId = 3;
    GetVisibleCells().gameMaster[kPlayerScreenCell] = true;
    EXPECT_TRUE(CanUseSkill(15));
    EXPECT_FALSE(CanUseSkill(999));
}

TEST_F(SkillCheckTest, RingInEitherRingSlotGrantsItsSpellsSkill) {
    GetPlayerState().classId = 3;
    for (int slot : {8, 9}) {
        // Takes the ring out of slot 8 before slot 9 is tried, so the second pass cannot succeed
        // through the first ring.
        ResetGameStateRecords();
        GetPlayerState().classId = 3;
        EXPECT_FALSE(CanUseSkill(15));
        WearRingGranting(slot, 15);
        EXPECT_TRUE(CanUseSkill(15)) << slot;
        EXPECT_FALSE(CanUseSkill(14)) << slot;
    }
    // The same ring worn in another slot grants nothing.
    ResetGameStateRecords();
    GetPlayerState().classId = 3;
    WearRingGranting(7, 15);
    EXPECT_FALSE(CanUseSkill(15));
}

TEST_F(SkillCheckTest, RingWithoutAUsableSpellGrantsNothing) {
    GetPlayerState().classId = 3;
    WearRingGranting(8, 15);
    StageItemType(kRingItem).grantedSpell = 7000;  // outside the table
    EXPECT_FALSE(CanUseSkill(15));
    // With the good spell back, the next refusal can come only from the slot's row number.
    StageItemType(kRingItem).grantedSpell = kWizardSpell;
    EquipmentSlots()[8] = 39;  // not a pack row
    EXPECT_FALSE(CanUseSkill(15));
}
