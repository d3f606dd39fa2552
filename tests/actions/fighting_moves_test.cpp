// Selecting a special attack: choosing the selected one again clears it
// without a test, then the level, the class (staff classes and game masters
// pass) and each attack's further requirements in their order, each refusal
// with its text or notice and the selection kept.
#include "actions/fighting_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "data/fighting_move_table.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"

namespace {

constexpr uint16_t kDagger = 3100;
constexpr uint16_t kBow = 3101;
constexpr uint16_t kPole = 3102;
constexpr uint16_t kSword = 3103;
constexpr uint16_t kMace = 3104;
constexpr uint16_t kShield = 3105;  // category 16
constexpr uint16_t kTorch = 3106;   // no weapon at all
// Not staged in SetUp like the ids above; the dust cases put this id straight into a pack row.
constexpr uint16_t kExplosiveDust = 590;

// The tests compare these texts whole, so a reworded refusal has to be reworded here too. The
// level and class texts come before any equipment is looked at; the others belong to the further
// requirements of single attacks.
constexpr const char* kLevelText = "You lack the required level to cast this special attack.";
constexpr const char* kClassText = "You do not have the required class to use this special attack.";
constexpr const char* kTarget = "You must have a target.";
constexpr const char* kDaggerText = "You must have a dagger equipped.";
constexpr const char* kWeaponText = "You must have a weapon equipped.";
constexpr const char* kBowText = "You must have a bow equipped.";
constexpr const char* kShieldText = "You must have a shield equipped.";
constexpr const char* kMeleeText = "You must have a melee weapon equipped.";
constexpr const char* kBowOrPoleText = "You must have a bow or pole weapon equipped.";
constexpr const char* kPoleText = "You must have a pole weapon equipped.";
constexpr const char* kDustText = "You must have explosive dust.";

// A test sets up a player with Reset, Hold and Target, then calls Select, which reduces the
// outcome to one string. The item types are staged once in SetUp and used after every Reset, so
// they must outlast ResetGameStateRecords.
class SpecialAttackTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The five weapons are told apart by weaponClass alone. Pole, sword and mace pass as melee
        // weapons, while dagger and bow do not. The shield and the torch get a category instead,
        // which is what the shield check needs.
        StageItemType(kDagger).weaponClass = kWeaponClassDagger;
        StageItemType(kBow).weaponClass = kWeaponClassBow;
        StageItemType(kPole).weaponClass = kWeaponClassPole;
        StageItemType(kSword).weaponClass = kWeaponClassSword;
        StageItemType(kMace).weaponClass = kWeaponClassBlunt;
        StageItemType(kShield).category = kCategoryArmour;
        StageItemType(kTorch).category = kCategoryMaterial;
    }
    // A player of the class with every skill at 100 and no target.
    void Reset(int classId) {
        // The records are cleared before the class and the skills are written, since clearing them
        // wipes both. With skills at 100 the level check stays out of the way, and a case reaches
        // the class and equipment checks.
        ResetGameStateRecords();
        GetPlayerState().classId = static_cast<uint8_t>(classId);
        SkillLevels().fill(100);
        SetSelectedSpecialAttack(0);
        feedback_.Clear();
    }
    // Equipping takes two writes: the item goes into a pack row, and the equipment slot stores
    // that row's number, not the item id. Slot 1 uses row 11 and slot 5 uses row 15, so two held
    // items never share a row. Static, so that the captureless lambdas of the case table can call
    // it.
    static void Hold(int equipmentSlot, uint16_t itemId) {
        const int row = 10 + equipmentSlot;
        PlayerInventory()[static_cast<std::size_t>(row)] = ItemSlot{itemId, 100, 0};
        EquipmentSlots()[static_cast<std::size_t>(equipmentSlot)] = static_cast<uint16_t>(row);
    }
    static void Target() { GetPlayerState().targetCell = 91; }
    // "selected", or the one text that refused it.
    std::string Select(int32_t id) {
        // True means that the selection changed, which includes clearing it; a caller that must
        // tell the two apart checks GetSelectedSpecialAttack afterwards.
        const bool changed = SelectSpecialAttack(id);
        std::vector<std::string> said = feedback_.LogTexts();
        // A refusal may go to the log, to the screen or to both. A screen line already in the log
        // is left out, so one text shown in both places counts once, while two different texts
        // give "refused with 2 texts".
        for (const std::string& line : feedback_.ScreenTexts())
            if (std::find(said.begin(), said.end(), line) == said.end()) said.push_back(line);
        feedback_.Clear();
        // A selection that also produced a text gets its own string, so it cannot pass for a plain
        // "selected".
        if (changed) return said.empty() ? "selected" : "selected after a text";
        return said.size() == 1 ? said[0] : "refused with " + std::to_string(said.size()) + " texts";
    }
};

// The stage function runs after Reset, so it only has to add what the case needs. The result is
// either "selected" or the exact refusal text.
struct AttackCase {
    const char* what;
    int playerClass;
    std::function<void()> stage;
    int32_t attack;
    const char* result;
};

TEST_F(SpecialAttackTest, EveryAttacksRequirementsInTheirOrder) {
    // Where several requirements fail at once, the expected text fixes the order. With neither
    // target nor dagger, 2000 reports the target; with neither dust nor target, 2002 reports the
    // dust. Slot 1 is the weapon hand and 5 the shield hand: a dagger in slot 5 is enough for
    // 2003, but a torch there does not arm the player for 2202.
    const std::vector<AttackCase> cases = {
        {"Instant Strike without a target", 5, [] { Hold(1, kDagger); }, 2000, kTarget},
        {"Instant Strike without a dagger", 5, [] { Target(); Hold(1, kSword); }, 2000, kDaggerText},
        {"Instant Strike: target before dagger", 5, [] {}, 2000, kTarget},
        {"Instant Strike", 5, [] { Target(); Hold(1, kDagger); }, 2000, "selected"},
        {"Backstab", 5, [] { Hold(1, kDagger); }, 2001, "selected"},
        {"Backstab without a dagger", 5, [] {}, 2001, kDaggerText},
        {"Explosive Dust without dust", 5, [] {}, 2002, kDustText},
        {"Explosive Dust without a target", 5, [] { PlayerInventory()[3] = ItemSlot{kExplosiveDust, 2, 0}; }, 2002, kTarget},
        {"Explosive Dust", 5, [] { Target(); PlayerInventory()[38] = ItemSlot{kExplosiveDust, 1, 0}; }, 2002, "selected"},
        {"Sting", 5, [] { Hold(5, kDagger); }, 2003, "selected"},
        {"Decimate without a dagger", 5, [] { Hold(1, kBow); }, 2004, kDaggerText},
        {"Double Shot with a pole weapon", 4, [] { Target(); Hold(1, kPole); }, 2100, kBowText},
        {"Double Shot", 4, [] { Target(); Hold(1, kBow); }, 2100, "selected"},
        {"Ranger's Swiftness with a pole weapon", 4, [] { Hold(1, kPole); }, 2101, "selected"},
        {"Ranger's Swiftness with a bow", 4, [] { Hold(1, kBow); }, 2101, "selected"},
        {"Ranger's Swiftness with a sword", 4, [] { Hold(1, kSword); }, 2101, kBowOrPoleText},
        {"Escape Move without a target", 4, [] { Hold(1, kBow); }, 2102, kTarget},
        {"Escape Move", 4, [] { Target(); }, 2102, "selected"},
        {"Aimed Shot without a bow", 4, [] { Target(); }, 2103, kBowText},
        {"Grappling Shot without a target", 4, [] { Hold(1, kBow); }, 2104, kTarget},
        {"Discombobulating Blow without a pole weapon", 4, [] { Hold(1, kBow); }, 2105, kPoleText},
        {"Discombobulating Blow", 4, [] { Hold(1, kPole); }, 2105, "selected"},
        {"Challenging Strike with a mace", 3, [] { Hold(1, kMace); }, 2200, "selected"},
        {"Double Strike with a pole weapon", 3, [] { Hold(1, kPole); }, 2201, "selected"},
        {"Knockback with a sword", 3, [] { Hold(1, kSword); }, 2204, "selected"},
        {"Rage with a dagger", 3, [] { Hold(1, kDagger); }, 2205, kMeleeText},
        {"Booming Blow with a bow", 3, [] { Hold(1, kBow); }, 2206, kMeleeText},
        {"Battle Ready with bare hands", 3, [] {}, 2202, kWeaponText},
        {"Battle Ready with a torch", 3, [] { Hold(1, kTorch); }, 2202, "selected"},
        {"Battle Ready with a torch in the shield hand", 3, [] { Hold(5, kTorch); }, 2202, kWeaponText},
        {"Lesser Defensive Stance without a shield", 3, [] { Hold(1, kSword); }, 2203, kShieldText},
        {"Greater Defensive Stance", 3, [] { Hold(5, kShield); }, 2207, "selected"},
        {"a Fighter's attack for a Rogue", 5, [] { Hold(1, kSword); }, 2200, kClassText},
        {"a Rogue's attack for a Ranger", 4, [] { Target(); Hold(1, kDagger); }, 2000, kClassText},
        {"a staff member passes the class but not the weapon", 9, [] { Target(); }, 2000, kDaggerText},
        {"a Counselor", 8, [] { Hold(1, kPole); }, 2105, "selected"},
        {"a Developer", 10, [] { Hold(1, kBow); Target(); }, 2103, "selected"},
        {"a game master Wizard", 6,
         [] { GetVisibleCells().gameMaster[kPlayerScreenCell] = true; Hold(1, kMace); }, 2206, "selected"},
        {"Swift Strides needs no class", 1, [] {}, 2300, "selected"},
    };
    for (const AttackCase& c : cases) {
        Reset(c.playerClass);
        c.stage();
        EXPECT_EQ(Select(c.attack), c.result) << c.what;
        // Reset left the selection at 0, so a refused case must still read 0. The result is
        // wrapped in a string because comparing two char pointers would compare addresses.
        EXPECT_EQ(GetSelectedSpecialAttack(), std::string(c.result) == "selected" ? c.attack : 0) << c.what;
    }
}

TEST_F(SpecialAttackTest, TheLevelComesBeforeTheClassAndARefusalKeepsTheSelection) {
    Reset(1);
    const ItemType& backstab = GetItemType(2001);
    // Guards the subtraction below: a minLevel of 0 would give -1, stored as 255, and the level
    // check would pass.
    ASSERT_GT(backstab.minLevel, 0);
    SkillLevels()[backstab.skill] = static_cast<uint8_t>(backstab.minLevel - 1);
    // Set directly, so that a selection exists which both refusals must leave alone.
    SetSelectedSpecialAttack(2300);
    EXPECT_EQ(Select(2001), kLevelText);
    EXPECT_EQ(GetSelectedSpecialAttack(), 2300);
    // Exactly the required level is enough. The same player now gets past the level and is stopped
    // by the class, which shows the order of the two checks.
    SkillLevels()[backstab.skill] = backstab.minLevel;
    EXPECT_EQ(Select(2001), kClassText);
    EXPECT_EQ(GetSelectedSpecialAttack(), 2300);
}

TEST_F(SpecialAttackTest, ChoosingTheSelectedAttackAgainClearsItWithoutATest) {
    Reset(5);
    Target();
    Hold(1, kDagger);
    EXPECT_EQ(Select(2000), "selected");
    ResetGameStateRecords();  // no target, no dagger, no class, no level
    SetSelectedSpecialAttack(2000);  // but the attack still chosen
    // Here the string means "changed without a text". Had any requirement been tested, the emptied
    // player would have been refused.
    EXPECT_EQ(Select(2000), "selected");
    EXPECT_EQ(GetSelectedSpecialAttack(), 0);
}

TEST_F(SpecialAttackTest, RequireSpecialClassByClass) {
    // Classes 7, 8 and 255 pass without matching the required class, while 6 passes only as a game
    // master. The 255 case needs the class byte to be read as unsigned.
    const struct {
        int playerClass;
        bool gameMaster;
        int required;
        bool passes;
    } cases[] = {{3, false, 3, true}, {4, false, 3, false}, {0, false, 3, false}, {6, false, 5, false},
                 {6, true, 5, true},  {7, false, 5, true},  {8, false, 4, true},  {255, false, 3, true}};
    for (const auto& c : cases) {
        Reset(c.playerClass);
        GetVisibleCells().gameMaster[kPlayerScreenCell] = c.gameMaster;
        EXPECT_EQ(RequireSpecialClass(c.required), c.passes) << c.playerClass << " for " << c.required;
        // A refusal logs exactly one text, and a pass logs none.
        EXPECT_EQ(feedback_.LogTexts().size(), c.passes ? 0u : 1u);
    }
}

TEST_F(SpecialAttackTest, ASkillOutsideTheLevelsReadsAsLevelZero) {
    Reset(9);
    SkillLevels()[32] = 77;
    EXPECT_EQ(SkillLevel(32), 77);
    // Reset filled the levels with 100, so a 0 cannot come from an index clamped or wrapped into
    // the array.
    for (int skill : {-1, 33, 200, 255, 1 << 20}) EXPECT_EQ(SkillLevel(skill), 0) << skill;

    // An attack whose skill is none needs level 0; with a level above 0 it
    // cannot be reached.
    constexpr int32_t kOddAttack = 2299;
    ItemType& odd = StageItemType(kOddAttack);
    odd.category = kCategorySpecialAbility;
    odd.skill = 255;
    odd.minLevel = 0;
    EXPECT_EQ(Select(kOddAttack), "selected");
    // Without this the next Select would find the attack already chosen and clear it, never
    // reaching the level check.
    SetSelectedSpecialAttack(0);
    odd.minLevel = 1;
    EXPECT_EQ(Select(kOddAttack), kLevelText);
}

TEST_F(SpecialAttackTest, TheTableHoldsTheNineteenAttacksOfTheThreeClasses) {
    // The case table above uses the same number of ids: five from 2000, six from 2100 and eight
    // from 2200.
    EXPECT_EQ(SpecialAttackTable().size(), 19u);
    for (const SpecialAttackRow& row : SpecialAttackTable()) {
        EXPECT_EQ(GetItemType(row.attackId).category, kCategorySpecialAbility) << row.attackId;
        // The id range gives the class: 2004 belongs to 5, 2105 to 4 and 2207 to 3.
        EXPECT_EQ(row.classId, row.attackId < 2100 ? 5 : row.attackId < 2200 ? 4 : 3) << row.attackId;
    }
    // Swift Strides has no row, yet the case table selects it, so a missing row must not count as
    // a refusal.
    EXPECT_EQ(FindSpecialAttack(2300), nullptr);
}

}  // namespace
