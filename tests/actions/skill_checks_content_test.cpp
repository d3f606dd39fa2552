// Whether an item can be made, and its ingredients, over the real item type
// content.
#include <gtest/gtest.h>

#include "actions/skill_checks.h"
#include "data/class_skills.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "support/world_state_fixture.h"

namespace {

class SkillChecksContentTest : public WorldStateTest {
protected:
    static void Put(int slot, uint16_t itemId, uint16_t count) {
        PlayerInventory()[static_cast<std::size_t>(slot)] = ItemSlot{itemId, count, 0};
    }
};

TEST_F(SkillChecksContentTest, IdsPastTheTableAnswerAsAnUndefinedType) {
    for (int id : {7000, 7874, 65535, -1}) {
        EXPECT_FALSE(CanMakeItem(id, 0, 500000)) << id;
        EXPECT_FALSE(HasIngredients(id)) << id;
    }
    EXPECT_FALSE(CanMakeItem(0, 255, 500000));
    EXPECT_FALSE(HasIngredients(0));
}

TEST_F(SkillChecksContentTest, ATypeWithoutSkillCannotBeMadeWithAnySkill) {
    // Id 3000 is never defined: skill 255, no ingredients.
    for (int skill : {0, 15, 254, 255}) EXPECT_FALSE(CanMakeItem(3000, skill, 500000)) << skill;
    EXPECT_TRUE(HasIngredients(3000));
}

TEST_F(SkillChecksContentTest, HasIngredientsCountsEveryIngredient) {
    // Ring of Lightning Bolt: 10 x 555, 558, 557, 576, 110 x 536.
    Put(1, 555, 10);
    Put(2, 558, 1);
    Put(3, 557, 1);
    Put(4, 576, 1);
    Put(5, 536, 109);
    EXPECT_FALSE(HasIngredients(437));
    Put(5, 536, 110);
    EXPECT_TRUE(HasIngredients(437));
    Put(1, 555, 9);
    EXPECT_FALSE(HasIngredients(437));
}

TEST_F(SkillChecksContentTest, CanMakeItemTestsSkillLevelClassAndGrantingRing) {
    // Ring of Lightning Bolt: Enchanting (7), level 11.
    EXPECT_TRUE(CanMakeItem(437, 7, 11));  // class 0 passes the class test
    EXPECT_FALSE(CanMakeItem(437, 7, 10));
    EXPECT_FALSE(CanMakeItem(437, 6, 11));
    EXPECT_FALSE(CanMakeItem(2300, 255, 500000));  // no skill
    GetPlayerState().classId = 8;                  // staff
    EXPECT_TRUE(CanMakeItem(437, 7, 11));
    EXPECT_FALSE(CanMakeItem(141, 255, 500000));  // a hand axe variant has no recipe

    // Lightning Bolt (331) is a Magery/Wizard (15) spell; the ring 437 grants it.
    GetPlayerState().classId = 1;
    ASSERT_EQ(GetClassSkillValue(1, 15), 0);  // a Cleric cannot cast Wizard spells
    EXPECT_FALSE(CanMakeItem(331, 15, 500000));
    GetVisibleCells().gameMaster[kPlayerScreenCell] = true;
    EXPECT_TRUE(CanMakeItem(331, 15, 500000));
    GetVisibleCells().gameMaster[kPlayerScreenCell] = false;
    Put(6, 437, 2000);
    EquipmentSlots()[9] = 6;
    EXPECT_EQ(EquippedItemField(9), 331u);
    EXPECT_TRUE(CanMakeItem(331, 15, 500000));
    EXPECT_FALSE(CanMakeItem(331, 15, 4));  // the level test still applies
    EquipmentSlots()[9] = 0;
    EquipmentSlots()[8] = 6;
    EXPECT_TRUE(CanMakeItem(331, 15, 5));
    EquipmentSlots()[8] = 0;
    EquipmentSlots()[10] = 6;  // a neck slot grants nothing here
    EXPECT_FALSE(CanMakeItem(331, 15, 500000));
}

}  // namespace
