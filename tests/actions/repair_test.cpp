// Repairing a pack row: what can be repaired, magical items, the maximum
// condition on both scales with the raised range and its doubled level, the
// skill, and the woodworking tools, hammer and forge that the repair takes.
#include "actions/repair.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_fixture.h"
#include "actions/stations.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "net/requests.h"
#include "state/game_state.h"
#include "world/world_grid.h"

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kPiece = 3100;  // staged per case
constexpr uint16_t kWoodTools = 3101;
constexpr uint16_t kHammer = 3102;
constexpr uint16_t kChargedRing = 946;  // its own scale: limit 2000, raised range 4000

constexpr const char* kCannot = "You cannot repair that item.";
constexpr const char* kMagical = "You cannot repair magical items.";
constexpr const char* kNoNeed = "That item doesn't need to be repaired.";
constexpr const char* kNoSkill = "You lack the skill required to repair that item.";

// One repair attempt on pack row 7. The item fields, condition and level are written first and
// stage runs after them, so a stage may overrule what the row of the table says. said and requests
// are compared whole and in order, so an empty list means that nothing at all may be logged or
// sent.
struct RepairCase {
    const char* what;
    uint16_t itemId;
    uint16_t category;
    uint8_t skill;
    uint16_t condition;
    int level;
    std::function<void()> stage;
    Texts said;
    Texts requests;
};

class RepairTest : public ActionTest {
protected:
    // The two tools are staged once per test, and Run never stages them again, so a case only has
    // to put one in the pack or the hand. Both go in the weapon hand, which is why a tool taken
    // from the bag shows as an equip of slot 1.
    void SetUp() override {
        ActionTest::SetUp();
        StageItemType(kWoodTools).category = kCategoryWoodworkingTools;
        StageItemType(kWoodTools).equipKind = kEquipWeaponHand;
        StageItemType(kHammer).category = kCategoryBlacksmithHammer;
        StageItemType(kHammer).equipKind = kEquipWeaponHand;
    }
    // Runs one case from a fresh state. The records and tiles are cleared first so that a forge, a
    // worn tool or a packed item of the case before cannot help this one. The position (1000,
    // 1000) and facing 0 are what Forge counts on.
    void Run(const RepairCase& c) {
        ResetGameStateRecords();
        ClearWorldTiles();
        GetPlayerState().row = 1000;
        GetPlayerState().col = 1000;
        GetVisibleCells().facing[kPlayerScreenCell] = 0;
        ItemType& type = StageItemType(c.itemId);
        type.category = c.category;
        type.skill = c.skill;
        // A level of 5 is just enough for an ordinary repair and 10 for a raised piece. The cases
        // test both edges: condition 126 passes at level 5 and 100 fails at 4, while 128 passes at
        // 10 and fails at 9.
        type.minLevel = 5;
        type.magical = 0;
        // The case with skill 255 stands for no skill at all and has no entry in the levels, so
        // writing its level would go past the end of the table.
        if (c.skill < kSkillIdCount) SkillLevels()[c.skill] = static_cast<uint8_t>(c.level);
        PlayerInventory()[7] = ItemSlot{c.itemId, c.condition, 0};
        // The stage comes after the type's fields are set, because the magical case sets its flag
        // there and the reset of magical to 0 above would undo it. It comes before the recorders
        // are cleared, so that only what the repair itself says and sends is compared.
        c.stage();
        nw_ResetActionTimers();
        requests_.Clear();
        feedback_.Clear();
        RepairInventoryRow(7);
        EXPECT_EQ(feedback_.LogTexts(), c.said) << c.what;
        EXPECT_EQ(requests_.Calls(), c.requests) << c.what;
    }
};

// Puts tile 738 one row and one column before the player's own tile, which is the cell that facing
// 0 looks at. The numbers repeat the position that Run sets, so the two must change together.
void Forge() { SetWorldTile(1000 + kPlayerCellOffset - 1, 1000 + kPlayerCellOffset - 1, 738); }
void Pack(int row, uint16_t id) { PlayerInventory()[static_cast<std::size_t>(row)] = ItemSlot{id, 100, 0}; }
// An equipment slot holds the number of a pack row and not an item id, so the tool must also be
// packed in that row: Pack(3, kHammer) and Wear(3) together put the hammer in hand.
void Wear(int row) { EquipmentSlots()[1] = static_cast<uint16_t>(row); }

TEST_F(RepairTest, WhatCanBeRepairedAndWhetherItNeedsIt) {
    const auto nothing = [] {};
    // With the hammer worn and the forge faced, nothing but the piece itself can stop the repair,
    // so a refusal in these cases comes from its kind, condition or level.
    const auto wornHammerAtForge = [] { Forge(); Pack(3, kHammer); Wear(3); };
    const Texts repaired = {"repair(7)"};
    // The raised range begins just above a scale's limit. On the default scale 127 needs no
    // repair, 128 to 254 count as raised, and 255 is the top. The ring's own scale has its limit
    // at 2000, and a raised ring can still be repaired at 6000 but not at 6001. A skill that is
    // neither woodcrafting nor blacksmithing, such as 26 here, ends without a text or a request.
    const std::vector<RepairCase> cases = {
        {"a shirt", kPiece, kCategoryShirt, 4, 50, 10, nothing, {kCannot}, {}},
        {"tailored leather", kPiece, kCategoryLeatherArmour, 27, 50, 10, nothing, {kCannot}, {}},
        {"a robe of protection by its id", 170, kCategoryMagicRobe, 4, 50, 10, wornHammerAtForge, {}, repaired},
        {"robes of protection every third id", 815, kCategoryMagicRobe, 4, 50, 10, wornHammerAtForge, {}, repaired},
        {"no robe between them", 816, kCategoryMagicRobe, 4, 50, 10, wornHammerAtForge, {kCannot}, {}},
        {"a protection ring", kPiece, kCategoryProtectionRing, 4, 50, 10, wornHammerAtForge, {}, repaired},
        {"a bow", kPiece, kCategoryBow, 31, 50, 10, [] { Pack(3, kWoodTools); Wear(3); }, {}, repaired},
        {"at the top of the default scale", kPiece, kCategoryWeapon, 4, 127, 10, wornHammerAtForge, {kNoNeed}, {}},
        {"just below it", kPiece, kCategoryWeapon, 4, 126, 5, wornHammerAtForge, {}, repaired},
        {"a raised piece takes twice the level", kPiece, kCategoryWeapon, 4, 128, 9, wornHammerAtForge, {kNoSkill}, {}},
        {"a raised piece with twice the level", kPiece, kCategoryWeapon, 4, 128, 10, wornHammerAtForge, {}, repaired},
        {"at the top of the raised range", kPiece, kCategoryWeapon, 4, 255, 10, wornHammerAtForge, {kNoNeed}, {}},
        {"too low a level", kPiece, kCategoryArmour, 4, 100, 4, wornHammerAtForge, {kNoSkill}, {}},
        {"a skill of none", kPiece, kCategoryArmour, 255, 100, 0, wornHammerAtForge, {kNoSkill}, {}},
        {"a table scale at its limit", kChargedRing, kCategoryProtectionRing, 4, 2000, 10, wornHammerAtForge, {kNoNeed}, {}},
        {"a table scale below its limit", kChargedRing, kCategoryProtectionRing, 4, 1999, 5, wornHammerAtForge, {}, repaired},
        {"a raised table piece below its top", kChargedRing, kCategoryProtectionRing, 4, 6000, 10, wornHammerAtForge, {}, repaired},
        {"a raised table piece at its top", kChargedRing, kCategoryProtectionRing, 4, 6001, 10, wornHammerAtForge, {kNoNeed}, {}},
        {"a raised table piece without twice the level", kChargedRing, kCategoryProtectionRing, 4, 2001, 9, wornHammerAtForge, {kNoSkill}, {}},
        {"another skill: nothing at all", kPiece, kCategoryArmour, 26, 50, 10, nothing, {}, {}},
    };
    for (const RepairCase& c : cases) Run(c);

    // The stage given here is replaced on the next line by one with a forge but no hammer. The
    // text about magical items must then be the only one, which shows that this test comes before
    // the search for a hammer.
    RepairCase magical{"a magical piece", kPiece, kCategoryWeapon, 4, 50, 10, wornHammerAtForge, {kMagical}, {}};
    magical.stage = [] { Forge(); StageItemType(kPiece).magical = 1; };
    Run(magical);
}

// Requests read equip(slot,row), so equip(1,9) puts row 9 in the weapon hand, and it must go out
// before the repair. Blacksmithing looks for the hammer first and for the forge second: away from
// a forge the hammer is still taken from the bag, and only then is the repair refused. Bows need
// no forge.
TEST_F(RepairTest, ToolsAndTheForge) {
    const std::vector<RepairCase> cases = {
        {"woodcrafting with the tools worn", kPiece, kCategoryBow, 31, 50, 10, [] { Pack(3, kWoodTools); Wear(3); },
         {}, {"repair(7)"}},
        {"woodcrafting takes the tools from the bag", kPiece, kCategoryBow, 31, 50, 10, [] { Pack(9, kWoodTools); },
         {"You remove your woodworking tools from your bag."}, {"equip(1,9)", "repair(7)"}},
        {"woodcrafting without tools", kPiece, kCategoryBow, 31, 50, 10, [] {}, {"You must have woodcrafting tools."}, {}},
        {"blacksmithing takes the hammer from the bag", kPiece, kCategoryArmour, 4, 50, 10, [] { Forge(); Pack(9, kHammer); },
         {"You remove your blacksmithing hammer from your bag."}, {"equip(1,9)", "repair(7)"}},
        {"blacksmithing without a hammer, at a forge", kPiece, kCategoryArmour, 4, 50, 10, [] { Forge(); },
         {"You must have a blacksmithing hammer."}, {}},
        {"blacksmithing away from a forge", kPiece, kCategoryArmour, 4, 50, 10, [] { Pack(3, kHammer); Wear(3); },
         {"You must be facing a forge to repair that item."}, {}},
        {"the hammer stays in hand away from a forge", kPiece, kCategoryArmour, 4, 50, 10, [] { Pack(9, kHammer); },
         {"You remove your blacksmithing hammer from your bag.", "You must be facing a forge to repair that item."},
         {"equip(1,9)"}},
    };
    for (const RepairCase& c : cases) Run(c);
}

// These calls go straight to RepairInventoryRow, without Run, because the row itself is what
// varies. Row 0 is refused by its number even when its words would pass for a real item, and an
// empty row gets the same text.
TEST_F(RepairTest, TheGoldEmptyRowsAndRowsBeyondThePack) {
    PlayerInventory()[0] = ItemSlot{1, 50, 0};  // gold words that look like an item
    for (int row : {0, 12}) {
        feedback_.Clear();
        RepairInventoryRow(row);
        EXPECT_EQ(feedback_.LogTexts(), Texts{kCannot}) << row;
    }
    feedback_.Clear();
    // Row numbers outside the pack get no text, unlike an empty row inside it. The log is cleared
    // once before the loop, so the check after it covers all three rows.
    for (int row : {-1, 39, 255}) RepairInventoryRow(row);
    EXPECT_TRUE(feedback_.LogTexts().empty());
    // The row is inside the pack but its item id is not in the item table, so it is refused with a
    // text like an empty row.
    PlayerInventory()[12] = ItemSlot{7000, 50, 0};
    RepairInventoryRow(12);
    EXPECT_EQ(feedback_.LogTexts(), Texts{kCannot});
    // The requests are not cleared anywhere in this test, so this one check covers every call
    // above.
    EXPECT_TRUE(requests_.Calls().empty());
}

}  // namespace
