// The gate of every spell, test by test in its order: a spell granted by a
// worn ring, the class (with the staff classes and game masters), free
// hands (poking stick, sceptre, a Cleric's silver weapon), armour and metal
// armour by the spell's school, the level, the reagents; and the spell table
// against the item types.
#include "actions/spell_casting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "data/spell_table.h"
#include "state/game_state.h"

namespace {

constexpr uint16_t kSword = 3100;
constexpr uint16_t kSilverMace = 3101;
constexpr uint16_t kPlate = 3102;    // category 16
constexpr uint16_t kLeather = 3103;  // category 17
constexpr uint16_t kReagent = 3104;
constexpr uint16_t kRing = 3105;     // grants the spell
constexpr uint16_t kSpell = 3200;
constexpr int kPokingStick = 216;
constexpr int kSceptre = 233;

constexpr const char* kClassText = "You do not have the required class to cast this spell.";
constexpr const char* kHandsText = "Your hands must be free to use magic.";
constexpr const char* kArmourText = "Your armor is interfering with the magic energy.";
constexpr const char* kLevelText = "You lack the required level to cast this spell.";
constexpr const char* kReagentText = "You don't have the required reagents to cast this spell.";

// Each case runs Reset, then Hold or direct writes to the records, then Cast. Reset leaves a
// player who passes every test after the class test, so whatever a case changes is what decides
// the answer. Cast turns the outcome into one string that the case tables can compare.
class SpellCastTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        StageItemType(kSword).category = kCategoryWeapon;
        StageItemType(kSilverMace).category = kCategoryWeapon;
        // Staging an id a second time keeps the fields set before: the mace needs both its
        // category and its silver mark, and Cast relies on the same when it changes only the
        // skill.
        StageItemType(kSilverMace).silver = 1;
        StageItemType(kPlate).category = kCategoryArmour;
        StageItemType(kLeather).category = kCategoryLeatherArmour;
        StageItemType(kRing).grantedSpell = kSpell;
        ItemType& spell = StageItemType(kSpell);
        spell.category = kCategorySpell;
        spell.minLevel = 30;
        // Only entry 2 is filled here, so a reagent test that looked at the first entry alone
        // would miss the need for two units.
        spell.ingredientCount[2] = 2;
        spell.ingredientType[2] = kReagent;
    }

    // A player of the class at level 30 in the three schools, with the two
    // reagents, bare hands and nothing worn.
    void Reset(int classId) {
        ResetGameStateRecords();
        GetPlayerState().classId = static_cast<uint8_t>(classId);
        // Level 30 is exactly the spell's minimum, so one level less is already refused.
        for (int skill : {13, 14, 15}) SkillLevels()[static_cast<std::size_t>(skill)] = 30;
        // Two units are exactly what the spell asks for. They lie in row 1, so Hold must be given
        // another row or it overwrites them.
        PlayerInventory()[1] = ItemSlot{kReagent, 2, 0};
        feedback_.Clear();
    }
    static void Hold(int equipmentSlot, uint16_t itemId, int row) {
        PlayerInventory()[static_cast<std::size_t>(row)] = ItemSlot{itemId, 100, 0};
        EquipmentSlots()[static_cast<std::size_t>(equipmentSlot)] = static_cast<uint16_t>(row);
    }
    // The texts of one cast of the spell of the school by a spell of class
    // requiredClass.
    std::string Cast(int school, int requiredClass, bool reagents = true) {
        // The school is written into the shared spell type just before the check, so one staged
        // spell serves all three schools.
        StageItemType(kSpell).skill = static_cast<uint8_t>(school);
        // Both armour answers are worked out here from what is worn at this moment and handed in,
        // so everything has to be put on before Cast is called.
        const bool ok = CheckSpellCast(kSpell, static_cast<uint8_t>(requiredClass), reagents, IsWearingArmour(false),
                                       IsWearingArmour(true));
        const std::vector<std::string> said = feedback_.LogTexts();
        feedback_.Clear();
        // A cast that succeeds but also says something becomes "cast after ...", and a refusal
        // with no text or with several becomes a count. Neither equals an expected result, so a
        // stray or missing message fails the case.
        if (ok) return said.empty() ? "cast" : "cast after " + said[0];
        return said.size() == 1 ? said[0] : "refused with " + std::to_string(said.size()) + " texts";
    }
};

struct ClassCase {
    int playerClass;
    bool gameMaster;
    int spellClass;
    const char* result;
};

TEST_F(SpellCastTest, TheClassTestWithStaffClassesAndGameMasters) {
    // The school stays 15 in every row while the spell's class changes, which shows that the class
    // test compares the class handed in and not the school. Player classes 3, 4 and 5 are refused
    // the spells tried here, class 0 as well, and the ids tried from 7 up pass.
    const std::vector<ClassCase> cases = {
        {1, false, 1, "cast"}, {2, false, 2, "cast"}, {6, false, 6, "cast"},
        {1, false, 6, kClassText}, {6, false, 1, kClassText}, {2, false, 1, kClassText},
        {3, false, 1, kClassText}, {4, false, 2, kClassText}, {5, false, 6, kClassText},
        {0, false, 1, kClassText},
        {3, true, 6, "cast"},  // a game master of any class
        {7, false, 1, "cast"}, {8, false, 1, "cast"}, {9, false, 2, "cast"}, {10, false, 6, "cast"},
        {11, false, 1, "cast"}, {255, false, 6, "cast"},
    };
    for (const ClassCase& c : cases) {
        Reset(c.playerClass);
        // Written after Reset, which clears the records that hold this mark.
        GetVisibleCells().gameMaster[kPlayerScreenCell] = c.gameMaster;
        EXPECT_EQ(Cast(15, c.spellClass), c.result) << "class " << c.playerClass << " casting a spell of class " << c.spellClass;
    }
}

// One thing worn or held, and the answer it must give. The wear function runs after Reset, so it
// changes an otherwise fully able caster.
struct WornCase {
    const char* what;
    int playerClass;
    int school;  // 13 Cleric, 14 Druid, 15 Wizard
    std::function<void()> wear;
    const char* result;
};

TEST_F(SpellCastTest, HandsAndArmourBySchool) {
    // The exemptions differ from test to test: staff skip the armour test but still need free
    // hands, while a game master skips the class test and is still stopped by plate. Slots 1 and 5
    // are the hands, so plate in slot 5 gives the hands text. For armour, slots 2, 3, 4, 11 and 12
    // are tried and count, and slot 13 does not. Leather stops only the Wizard, and plate stops
    // all three schools.
    const std::vector<WornCase> cases = {
        {"a sword in hand", 6, 15, [] { Hold(1, kSword, 3); }, kHandsText},
        {"a shield alone", 6, 15, [] { Hold(5, kPlate, 3); }, kHandsText},
        {"a poking stick", 6, 15, [] { Hold(1, kPokingStick, 3); }, "cast"},
        {"a sceptre with a shield beside it", 1, 13, [] { Hold(1, kSceptre, 3); Hold(5, kSword, 4); }, "cast"},
        {"a Cleric's silver weapon", 1, 13, [] { Hold(1, kSilverMace, 3); }, "cast"},
        {"a Druid's silver weapon", 2, 14, [] { Hold(1, kSilverMace, 3); }, kHandsText},
        {"a staff member with a sword", 9, 15, [] { Hold(1, kSword, 3); }, kHandsText},
        {"a worn entry naming no item row", 6, 15, [] { EquipmentSlots()[1] = 39; }, "cast"},
        {"a worn row that is empty", 6, 15, [] { EquipmentSlots()[5] = 7; }, "cast"},
        {"a Wizard in leather", 6, 15, [] { Hold(3, kLeather, 3); }, kArmourText},
        {"a Wizard in plate", 6, 15, [] { Hold(2, kPlate, 3); }, kArmourText},
        {"a Cleric in leather", 1, 13, [] { Hold(3, kLeather, 3); }, "cast"},
        {"a Cleric in plate", 1, 13, [] { Hold(4, kPlate, 3); }, kArmourText},
        {"a Druid in leather", 2, 14, [] { Hold(11, kLeather, 3); }, "cast"},
        {"a Druid in plate", 2, 14, [] { Hold(12, kPlate, 3); }, kArmourText},
        {"plate in slot 13 is not looked at", 6, 15, [] { Hold(13, kPlate, 3); }, "cast"},
        {"a staff member in plate", 8, 15, [] { Hold(3, kPlate, 3); }, "cast"},
        {"a game master in plate", 6, 15,
         [] { Hold(3, kPlate, 3); GetVisibleCells().gameMaster[kPlayerScreenCell] = true; }, kArmourText},
    };
    for (const WornCase& c : cases) {
        Reset(c.playerClass);
        c.wear();
        // Makes the class test pass so that hands or armour decide. A staff id such as 9 is no
        // spell class and becomes 6, while a player of class 1, 2 or 6 casts a spell of their own
        // class.
        const int spellClass = c.playerClass > 6 ? 6 : c.playerClass;
        EXPECT_EQ(Cast(c.school, spellClass), c.result) << c.what;
    }
}

TEST_F(SpellCastTest, LevelAndReagentsComeLast) {
    Reset(6);
    SkillLevels()[15] = 29;
    EXPECT_EQ(Cast(15, 6), kLevelText);
    Reset(9);  // staff: the level still counts
    SkillLevels()[15] = 29;
    EXPECT_EQ(Cast(15, 6), kLevelText);

    Reset(6);
    PlayerInventory()[1].count = 1;
    EXPECT_EQ(Cast(15, 6), kReagentText);
    EXPECT_EQ(Cast(15, 6, false), "cast") << "the crafting window does not ask for the reagents";
    // Row 1 still holds one unit, so 1 + 1 reaches the required 2.
    PlayerInventory()[7] = ItemSlot{kReagent, 1, 0};  // units of two rows add up
    EXPECT_EQ(Cast(15, 6), "cast");

    // The first failing test is the one shown.
    Reset(1);
    // Class, hands, armour and level all fail at once here. The lines below remove the failures
    // one by one, and each removal must bring up the text of the next test, which pins the order
    // of the tests.
    Hold(1, kSword, 3);
    Hold(3, kPlate, 4);
    SkillLevels()[15] = 0;
    EXPECT_EQ(Cast(15, 6), kClassText);
    EXPECT_EQ(Cast(15, 1), kHandsText);
    // An entry of 0 means that nothing is worn there. The sword stays in its pack row and no
    // longer counts.
    EquipmentSlots()[1] = 0;
    EXPECT_EQ(Cast(15, 1), kArmourText);
    EquipmentSlots()[3] = 0;
    EXPECT_EQ(Cast(15, 1), kLevelText);
}

TEST_F(SpellCastTest, ASpellGrantedByAWornRingSkipsEveryTest) {
    for (int ringSlot : {8, 9}) {
        // Class 3 with a sword, plate, level 0 and no reagents would fail each of the five tests,
        // so "cast" can come only from the ring.
        Reset(3);
        Hold(ringSlot, kRing, 6);
        Hold(1, kSword, 3);
        Hold(3, kPlate, 4);
        SkillLevels()[15] = 0;
        PlayerInventory()[1] = ItemSlot{};
        EXPECT_EQ(Cast(15, 6), "cast") << ringSlot;
    }
    Reset(3);
    Hold(10, kRing, 6);  // a ring worn elsewhere grants nothing
    EXPECT_EQ(Cast(15, 6), kClassText);
}

TEST_F(SpellCastTest, SpellIdsOutsideTheTableNeverHaveTheirReagents) {
    // Staff class 9 with bare hands and no armour gets as far as the reagents, which is why that
    // is the text expected. 70000 does not fit in 16 bits: cut down to that size it would become
    // 4464 and name another id inside the table.
    for (int32_t id : {0, -1, 7000, 70000}) {
        Reset(9);
        EXPECT_FALSE(CheckSpellCast(id, 6, true, false, false)) << id;
        EXPECT_EQ(feedback_.LogTexts(), std::vector<std::string>{kReagentText}) << id;
    }
}

TEST_F(SpellCastTest, TheSpellTableAgainstTheItemTypes) {
    ASSERT_EQ(SpellTable().size(), 60u);
    int targets = 0;
    for (const SpellRow& row : SpellTable()) {
        // Compares addresses, not contents. Two rows with the same id would fail here, because the
        // lookup can return only one of them.
        EXPECT_EQ(FindSpell(row.spellId), &row);
        EXPECT_TRUE(row.classId == 1 || row.classId == 2 || row.classId == 6) << row.spellId;
        if (row.kind == SpellKind::kTarget) {
            ++targets;
            EXPECT_TRUE((row.value >= 214 && row.value <= 283) && row.value != 250 && row.value != 251) << row.spellId;
        } else {
            EXPECT_TRUE(row.value > 0 && row.value < 256) << row.spellId;
        }
        const ItemType& type = GetItemType(row.spellId);
        if (type.category != kCategorySpell) continue;  // the test effects have no item type
        const int school = row.classId == 1 ? 13 : row.classId == 2 ? 14 : 15;
        EXPECT_EQ(type.skill, school) << row.spellId;
    }
    // With 60 rows in all, the other 22 carry a value from 1 to 255.
    EXPECT_EQ(targets, 38);
    EXPECT_EQ(FindSpell(0), nullptr);
    EXPECT_EQ(FindSpell(1011), nullptr);
    EXPECT_EQ(FindSpell(2000), nullptr);
}

}  // namespace
