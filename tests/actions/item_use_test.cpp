// Using pack items: which equipment slot an item goes into and what it takes
// off first (hands, two-handed weapons, robes, rings by family), the use
// button of a row (repair mode, worn rows, the rest), the Orb of Seeing and
// the Sextant, food, drinks, dyes and potions with their texts and requests,
// and the server's destroyed items on both condition scales.
#include "actions/item_use.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "action_test_fixture.h"
#include "data/item_enums.h"
#include "data/item_type.h"
#include "data/item_use_tables.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "net/connection_state.h"
#include "state/pending_prompt.h"
#include "world/chat_input_line.h"

namespace {

using Worn = std::vector<std::pair<int, int>>;  // equipment slot, pack row
using Pack = std::vector<std::pair<int, uint16_t>>;  // pack row, item id
using Texts = std::vector<std::string>;

// Staged item types, never defined in the content.
constexpr uint16_t kSword = 3100;
// The twoHanded flag is set when the type is staged; kind and category are the same as the
// sword's, so the flag alone makes the difference in the cases below.
constexpr uint16_t kGreatAxe = 3101;  // two-handed
constexpr uint16_t kShield = 3102;
constexpr uint16_t kRobe = 3103;      // category 40, worn on the torso
constexpr uint16_t kShirt = 3104;
constexpr uint16_t kPants = 3105;
constexpr uint16_t kHelmet = 3106;
constexpr uint16_t kMount = 3107;     // equip kind 13: used, never worn
constexpr uint16_t kOddKind = 3108;   // equip kind 9: never worn
constexpr uint16_t kBelt = 3109;
constexpr uint16_t kStaffRobe = 3110; // category 38
constexpr uint16_t kPlainRing = 3111; // a ring of no family

class ItemUseTest : public ActionTest {
protected:
    // The types are staged once per test and outlast Reset, which clears the game state but leaves
    // them usable. A test that needs one more type can therefore stage it before or after a Reset.
    void SetUp() override {
        ActionTest::SetUp();
        Stage(kSword, kEquipWeaponHand, kCategoryWeapon);
        Stage(kGreatAxe, kEquipWeaponHand, kCategoryWeapon).twoHanded = 1;
        Stage(kShield, kEquipShieldHand, kCategoryArmour);
        Stage(kRobe, kEquipTorso, kCategoryRoyalRobe);
        Stage(kStaffRobe, kEquipTorso, kCategorySpecialRobe);
        Stage(kShirt, kEquipTorso, kCategoryShirt);
        Stage(kPants, kEquipLegs, kCategoryPants);
        Stage(kHelmet, kEquipHead, kCategoryArmour);
        Stage(kMount, kEquipMount, kCategoryMount);
        Stage(kOddKind, 9, kCategoryMaterial);
        Stage(kBelt, kEquipWaist, kCategoryClothAndHide);
        Stage(kPlainRing, kEquipRing, kCategoryMaterial);
    }
    void TearDown() override {
        // The Orb of Seeing test writes to the chat input line, which is shared state, so it is
        // emptied before the next test.
        SetChatInputText("");
        ActionTest::TearDown();
    }
    // Returns the staged type by reference so that a caller can set one more field on it, as with
    // twoHanded for the axe or colour for a dye.
    static ItemType& Stage(uint16_t id, uint8_t kind, uint16_t category) {
        ItemType& type = StageItemType(id);
        type.equipKind = kind;
        type.category = category;
        return type;
    }
    // For an item that stacks, count is the number of units; for one that does not, such as a
    // sword or a ring, the same field holds its condition.
    static void Put(int row, uint16_t itemId, uint16_t count = 1) {
        PlayerInventory()[static_cast<std::size_t>(row)] = ItemSlot{itemId, count, 0};
    }
    static const ItemSlot& At(int row) { return PlayerInventory()[static_cast<std::size_t>(row)]; }
    // Brings a table case back to a known start. The records are wiped before the rows and worn
    // slots are filled, and the action timers are reset so that a use in one case does not hold up
    // the next.
    void Reset(const Pack& pack, const Worn& worn) {
        ResetGameStateRecords();
        for (const auto& [row, id] : pack) Put(row, id, 100);
        // A worn slot stores the pack row of the item, not its id. Row 0 is the gold, which leaves
        // 0 free to mean that nothing is worn.
        for (const auto& [slot, row] : worn) EquipmentSlots()[static_cast<std::size_t>(slot)] = static_cast<uint16_t>(row);
        requests_.Clear();
        nw_ResetActionTimers();
        feedback_.Clear();
    }
};

struct EquipCase {
    const char* what;
    Pack pack;
    Worn worn;
    // The pack row that is used.
    int use;
    Texts requests;
    Worn after;  // every slot listed here is checked; the others must be 0
};

// The slots seen here are 1 weapon hand, 2 head, 3 torso, 4 legs, 5 shield hand, 8 and 9 rings and
// 12 waist. A request with row 0 takes the slot's item off, and it has to come before the one that
// puts the new item on: the axe in row 3 sends equip(5,0), then equip(1,3).
TEST_F(ItemUseTest, EquipRulesByKindHandsRobesAndRings) {
    // Rings are placed by family. With 972 (family 3) in slot 8 and 946 (family 1) in slot 9, ring
    // 947 shares family 1 and replaces slot 9, while 592 (family 13) matches neither and falls
    // back to slot 8. If only one of the two slots is worn, a ring of another family takes the
    // free one. Two rings of family 0 do not count as a match.
    const std::vector<EquipCase> cases = {
        {"a sword goes into the weapon hand", {{3, kSword}}, {}, 3, {"equip(1,3)"}, {{1, 3}}},
        {"a sword beside a shield keeps the shield",
         {{3, kSword}, {4, kShield}}, {{5, 4}}, 3, {"equip(1,3)"}, {{1, 3}, {5, 4}}},
        {"a two-handed weapon takes the shield off first",
         {{3, kGreatAxe}, {4, kShield}}, {{5, 4}}, 3, {"equip(5,0)", "equip(1,3)"}, {{1, 3}}},
        {"a two-handed weapon with the shield hand empty takes nothing off",
         {{3, kGreatAxe}}, {}, 3, {"equip(1,3)"}, {{1, 3}}},
        {"a shield takes a two-handed weapon off first",
         {{3, kGreatAxe}, {4, kShield}}, {{1, 3}}, 4, {"equip(1,0)", "equip(5,4)"}, {{5, 4}}},
        {"a shield beside a one-handed sword keeps it",
         {{3, kSword}, {4, kShield}}, {{1, 3}}, 4, {"equip(5,4)"}, {{1, 3}, {5, 4}}},
        {"a robe clears the legs and says so even when they are bare",
         {{6, kRobe}}, {}, 6, {"equip(4,0)", "equip(3,6)"}, {{3, 6}}},
        {"a robe of category 38 takes the pants off",
         {{6, kStaffRobe}, {7, kPants}}, {{4, 7}}, 6, {"equip(4,0)", "equip(3,6)"}, {{3, 6}}},
        {"a shirt leaves the pants on",
         {{6, kShirt}, {7, kPants}}, {{4, 7}}, 6, {"equip(3,6)"}, {{3, 6}, {4, 7}}},
        {"pants take a worn robe off",
         {{6, kRobe}, {7, kPants}}, {{3, 6}}, 7, {"equip(3,0)", "equip(4,7)"}, {{4, 7}}},
        {"pants leave a shirt on",
         {{6, kShirt}, {7, kPants}}, {{3, 6}}, 7, {"equip(4,7)"}, {{3, 6}, {4, 7}}},
        {"a helmet goes into its own slot", {{2, kHelmet}}, {}, 2, {"equip(2,2)"}, {{2, 2}}},
        {"a belt goes into slot 12", {{2, kBelt}}, {}, 2, {"equip(12,2)"}, {{12, 2}}},
        {"a worn row is put on again without a check",
         {{3, kSword}}, {{1, 3}}, 3, {"equip(1,3)"}, {{1, 3}}},
        {"a mount is never worn", {{2, kMount}}, {}, 2, {}, {}},
        {"equip kind 9 is never worn", {{2, kOddKind}}, {}, 2, {}, {}},
        {"with no ring worn a ring goes into slot 8", {{2, 972}}, {}, 2, {"equip(8,2)"}, {{8, 2}}},
        {"a ring of the family worn in slot 8 replaces it",
         {{2, 974}, {3, 972}, {4, 946}}, {{8, 3}, {9, 4}}, 2, {"equip(8,2)"}, {{8, 2}, {9, 4}}},
        {"a ring of no family worn replaces slot 8",
         {{2, 592}, {3, 972}, {4, 946}}, {{8, 3}, {9, 4}}, 2, {"equip(8,2)"}, {{8, 2}, {9, 4}}},
        {"a ring of the family worn in slot 9 replaces it",
         {{2, 947}, {3, 972}, {4, 946}}, {{8, 3}, {9, 4}}, 2, {"equip(9,2)"}, {{8, 3}, {9, 2}}},
        {"with slot 8 empty and slot 9 worn a new family goes into slot 8",
         {{2, 972}, {4, 946}}, {{9, 4}}, 2, {"equip(8,2)"}, {{8, 2}, {9, 4}}},
        {"with slot 9 empty a ring of another family goes into slot 9",
         {{2, 946}, {3, 972}}, {{8, 3}}, 2, {"equip(9,2)"}, {{8, 3}, {9, 2}}},
        {"two rings without a family: slot 8 is replaced",
         {{2, kPlainRing}, {3, kPlainRing}, {4, kPlainRing}}, {{8, 3}, {9, 4}}, 2, {"equip(8,2)"}, {{8, 2}, {9, 4}}},
        {"a worn entry that names no item row counts as empty",
         {{2, 972}}, {{8, 39}}, 2, {"equip(8,2)"}, {{8, 2}}},
    };
    for (const EquipCase& c : cases) {
        Reset(c.pack, c.worn);
        UseInventoryItem(c.use);
        EXPECT_EQ(requests_.Calls(), c.requests) << c.what;
        // Starts with zeros and is compared as a whole, so a slot that was filled or left filled
        // by mistake fails the case even though the case does not list it.
        std::array<uint16_t, kEquipmentSlotCount> expected{};
        for (const auto& [slot, row] : c.after) expected[static_cast<std::size_t>(slot)] = static_cast<uint16_t>(row);
        EXPECT_EQ(EquipmentSlots(), expected) << c.what;
    }
}

TEST_F(ItemUseTest, RowsAndIdsOutsideTheTablesDoNothing) {
    // Both entry points have to check the row themselves: -1, 39 and 1000 lie outside the list,
    // and 0 is inside it but holds the gold.
    for (int row : {-1, 0, 39, 1000}) {
        Reset({{1, kSword}}, {});
        PlayerInventory()[0] = ItemSlot{kSword, 5, 0};  // gold words that look like an item
        UseInventoryItem(row);
        ClickInventoryRow(row);
        EXPECT_TRUE(requests_.Calls().empty()) << row;
    }
    Reset({}, {});
    // Rows inside the list whose ids have no item type: the id must be checked before it is used
    // to look a type up.
    Put(5, 7000);
    Put(6, 65535);
    UseInventoryItem(5);
    UseInventoryItem(6);
    UseInventoryItem(7);  // empty
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(EquipmentSlots(), (std::array<uint16_t, kEquipmentSlotCount>{}));
}

// Ids 946 to 977 are covered without a gap but not in family order, for example 951 to 953 are
// family 8. The ids next to the ranges (438, 442, 945, 978) must give 0, and so must -1, since the
// function takes an int.
TEST_F(ItemUseTest, RingFamilies) {
    const std::vector<std::pair<std::vector<int>, int>> families = {
        {{946, 947}, 1},      {{948, 949, 950}, 2}, {{972, 973, 974}, 3},  {{975, 976, 977}, 4},
        {{954, 955, 956}, 5}, {{957, 958, 959}, 6}, {{969, 970, 971}, 7},  {{951, 952, 953}, 8},
        {{960, 961, 962}, 9}, {{963, 964, 965}, 10}, {{966, 967, 968}, 11}, {{439, 440, 441}, 12},
        {{579, 592, 598}, 13}, {{0, 438, 442, 945, 978, 65535, -1}, 0},
    };
    for (const auto& [ids, family] : families) {
        for (int id : ids) EXPECT_EQ(PairedSlotGroup(id), family) << id;
    }
}

// The same row gives opposite requests depending on whether it is worn: row 3 in slot 1 sends
// equip(1,0), and once the slot is empty the next click sends equip(1,3).
TEST_F(ItemUseTest, TheUseButtonRepairsInRepairModeTakesWornRowsOffAndUsesTheRest) {
    Reset({{3, kSword}, {4, kShirt}}, {{1, 3}});
    ClickInventoryRow(3);
    EXPECT_EQ(requests_.Calls(), Texts{"equip(1,0)"});
    EXPECT_EQ(EquipmentSlots()[1], 0);
    requests_.Clear();
    ClickInventoryRow(3);
    EXPECT_EQ(requests_.Calls(), Texts{"equip(1,3)"});

    // In repair mode the click repairs (a shirt cannot be) and ends the
    // mode; the row is not put on.
    requests_.Clear();
    SetTargetMode(kRepairTargetMode);
    ClickInventoryRow(4);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"You cannot repair that item."});
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    EXPECT_EQ(EquipmentSlots()[3], 0);
}

TEST_F(ItemUseTest, TheOrbOfSeeingAsksWhomToLocate) {
    Reset({{5, 357}}, {});
    // Values other than the defaults, so that the checks below can tell that the orb sets only the
    // kind of the prompt and leaves row and amount alone.
    GetPendingPrompt().row = 7;
    GetPendingPrompt().amount = 3;
    SetChatInputText("half typed");
    UseInventoryItem(5);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"Who do you want to locate?"});
    EXPECT_EQ(GetPendingPrompt().kind, kPromptLocate);
    EXPECT_EQ(GetPendingPrompt().row, 7);
    EXPECT_EQ(GetPendingPrompt().amount, 3);
    // The half typed line is discarded when the question is asked, so it cannot run into the
    // answer.
    EXPECT_EQ(GetChatInputLine().text, "");
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(At(5).itemId, 357);
}

// Row is the number before N and column the one before E, and each is tested against the limit by
// itself: 1842,1843 fails on the column alone and 1843,10 on the row alone. The item is not used
// up and nothing is sent in either outcome.
TEST_F(ItemUseTest, TheSextantTellsThePositionUpTo1842) {
    const struct {
        uint16_t row, col;
        const char* text;
    } cases[] = {
        {1200, 850, "1200 N by 850 E"},
        {1842, 1842, "1842 N by 1842 E"},
        {0, 0, "0 N by 0 E"},
        {1842, 1843, "You are unable to determine your position."},
        {1843, 10, "You are unable to determine your position."},
        {2999, 2999, "You are unable to determine your position."},
    };
    for (const auto& c : cases) {
        Reset({{2, 168}}, {});
        GetPlayerState().row = c.row;
        GetPlayerState().col = c.col;
        UseInventoryItem(2);
        EXPECT_EQ(feedback_.LogTexts(), Texts{c.text}) << c.row << "," << c.col;
        EXPECT_EQ(At(2).itemId, 168);
        EXPECT_TRUE(requests_.Calls().empty());
    }
}

struct ConsumableCase {
    uint16_t category;
    // Matters to dyes only; the other categories carry 9 as a filler.
    uint8_t colour;
    Texts said;      // log lines
    Texts requests;
};

TEST_F(ItemUseTest, FoodDrinksAndDyesDoTheirThingAndAreUsedUp) {
    // Food sends an action, drinks send a chat line, and in both cases the use request follows it.
    // A dye of colour 1 to 8 sends action 109 plus the colour, so 5 gives 114; colour 0 has its
    // own action, 138. Colour 9 has no action, yet the text is shown and one unit is still used
    // up.
    const std::vector<ConsumableCase> cases = {
        {kCategoryCookedFood, 9, {}, {"action(14)", "use(4)"}},
        {kCategoryFood, 9, {}, {"action(14)", "use(4)"}},
        {kCategoryWineAndSpirits, 9, {}, {"chat(*hiccup*)", "use(4)"}},
        {kCategoryAleAndMead, 9, {}, {"chat(*burp*)", "use(4)"}},
        {kCategoryMilkAndWater, 9, {}, {"chat(*Ahhhhhhh*)", "use(4)"}},
        {kCategoryBeer, 9, {}, {"chat(Go Buckeyes!)", "use(4)"}},
        {kCategoryElixirOfLove, 9, {}, {"chat(* <3 <3 <3 *)", "use(4)"}},
        {kCategoryElixirOfForgetfulness, 9, {}, {"chat(* Uh... Duhhhhh.... *)", "use(4)"}},
        {kCategoryElixirOfZimm, 9, {}, {"chat(* Zimm Boom Pop *)", "use(4)"}},
        {kCategoryElixirOfSpirit, 9, {}, {"chat(* KaPoooooow *)", "use(4)"}},
        {kCategoryElixir, 9, {}, {"chat(* Tingle *)", "use(4)"}},
        {kCategoryTea, 9, {}, {"chat(*sips*)", "use(4)"}},
        {kCategoryDye, 0, {"You apply the dye to your hair."}, {"action(138)", "use(4)"}},
        {kCategoryDye, 1, {"You apply the dye to your hair."}, {"action(110)", "use(4)"}},
        {kCategoryDye, 5, {"You apply the dye to your hair."}, {"action(114)", "use(4)"}},
        {kCategoryDye, 8, {"You apply the dye to your hair."}, {"action(117)", "use(4)"}},
        {kCategoryDye, 9, {"You apply the dye to your hair."}, {"use(4)"}},
    };
    constexpr uint16_t kItem = 3200;
    for (const ConsumableCase& c : cases) {
        Reset({}, {});
        // The same id is staged again for each case with another category, so the outcome depends
        // on category and colour and not on the id.
        ItemType& type = Stage(kItem, kEquipNone, c.category);
        type.colour = c.colour;
        Put(4, kItem, 3);
        UseInventoryItem(4);
        EXPECT_EQ(feedback_.LogTexts(), c.said) << c.category << "/" << int{c.colour};
        EXPECT_EQ(requests_.Calls(), c.requests) << c.category << "/" << int{c.colour};
        EXPECT_EQ(At(4).count, 2) << c.category;
        EXPECT_EQ(At(4).itemId, kItem) << c.category;
    }
}

// The last unit clears the id along with the count, which leaves an empty row. A count of 0 must
// not wrap round to 65535: it clears the row too, and both requests still go out.
TEST_F(ItemUseTest, UsingUpAStackAnItemThatDoesNotStackAndTheChecksumAfterIt) {
    constexpr uint16_t kBread = 3200;
    Stage(kBread, kEquipNone, kCategoryFood);
    const struct {
        uint16_t count;
        uint16_t itemAfter, countAfter;
    } stacks[] = {{3, kBread, 2}, {1, 0, 0}, {0, 0, 0}};
    for (const auto& c : stacks) {
        Reset({}, {});
        Put(4, kBread, c.count);
        UseConsumable(4);
        EXPECT_EQ(At(4).itemId, c.itemAfter) << c.count;
        EXPECT_EQ(At(4).count, c.countAfter) << c.count;
        // Food sends its action first and the use request second, so index 1 below is the use
        // request. The assertion keeps that index in range.
        ASSERT_EQ(requests_.Messages().size(), 2u) << c.count;
        NetworkMessage use = requests_.Messages()[1];
        // The checksum was pushed after the row and is popped before it. It covers the pack with
        // the unit already gone, so the row must be changed before the request is built.
        EXPECT_EQ(use.PopU32(), InventoryChecksum(PlayerInventory())) << "the checksum of the pack after the use";
        EXPECT_EQ(use.PopU8(), 4);
    }
    // Food that does not stack goes whole (the robes of protection never
    // stack by their ids, whatever their category).
    Reset({}, {});
    StageItemType(874).category = kCategoryFood;
    // The 90 is a condition and not a number of units; taking one off would leave 89 instead of an
    // empty row.
    Put(4, 874, 90);
    UseConsumable(4);
    EXPECT_EQ(At(4).itemId, 0);
    EXPECT_EQ(At(4).count, 0);
}

// Calls UseConsumable directly, so the cooldown, the empty row and the category have to be checked
// there and not only in UseInventoryItem.
TEST_F(ItemUseTest, ConsumingWaitsForTheActionCooldownAndSkipsEmptyRowsAndOtherItems) {
    constexpr uint16_t kBread = 3200;
    Stage(kBread, kEquipNone, kCategoryFood);
    Reset({}, {});
    Put(4, kBread, 3);
    UseConsumable(4);
    UseConsumable(4);  // within 250 ms
    EXPECT_EQ(At(4).count, 2);
    EXPECT_EQ(feedback_.ScreenTexts(), Texts{"You must wait to perform another action."});
    // One past the 250 ms cooldown.
    requests_.AdvanceClock(251);
    UseConsumable(4);
    EXPECT_EQ(At(4).count, 1);

    // An empty row starts the cooldown all the same.
    requests_.AdvanceClock(251);
    requests_.Clear();
    // Starts the cooldown although there is nothing in row 9, which is why the bread put there
    // next stays uneaten.
    UseConsumable(9);
    Put(9, kBread, 1);
    UseConsumable(9);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(At(9).count, 1);

    // A sword is not consumed, whoever calls.
    requests_.AdvanceClock(251);
    Put(9, kSword, 100);
    UseConsumable(9);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(At(9).count, 100);
}

// While no session in play could hear it, nothing is drunk, eaten or used
// up, nothing is said, and the action cooldown does not start.
TEST_F(ItemUseTest, NothingIsConsumedWhileItsRequestsCouldNotGoOut) {
    constexpr uint16_t kFood = 3200;
    constexpr uint16_t kDye = 3201;
    constexpr uint16_t kPotion = 282;
    Stage(kFood, kEquipNone, kCategoryCookedFood);
    Stage(kDye, kEquipNone, kCategoryDye).colour = 1;
    struct Offline {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture the fixture and get the
        // recorder as an argument.
        void (*lose)(const RequestRecorder&);
    };
    const Offline ways[] = {
        {"no session", [](const RequestRecorder& r) { r.SetSessionUp(false); }},
        {"logging in again", [](const RequestRecorder&) { nw_GetConnectionState().reconnecting = true; }},
    };
    for (const Offline& way : ways) {
        // One item for each path: food that sends an action, a dye that also writes a text, and a
        // potion, which is not taken from the pack.
        for (uint16_t item : {kFood, kDye, kPotion}) {
            SCOPED_TRACE(std::string(way.what) + " " + std::to_string(item));
            Reset({}, {});
            Put(4, item, 3);
            way.lose(requests_);
            UseInventoryItem(4);
            // Undoes both ways of being offline, whichever was used, so that the second use and
            // the next round start in play.
            requests_.SetSessionUp(true);
            nw_GetConnectionState().reconnecting = false;
            EXPECT_TRUE(requests_.Calls().empty());
            EXPECT_TRUE(feedback_.LogTexts().empty());
            EXPECT_EQ(At(4).itemId, item);
            EXPECT_EQ(At(4).count, 3);
            // Back in play, the same use goes out at once.
            UseInventoryItem(4);
            // The clock was not advanced since the refused use, so a cooldown started by that use
            // would show up here as no request at all.
            EXPECT_FALSE(requests_.Calls().empty());
        }
    }
}

// Only slots 1 and 5 count as hands: a worn torso item in slot 3 does not stop the potion, while
// one entry in either hand does. The count stays 3 and no use request is sent, unlike with food.
TEST_F(ItemUseTest, PotionsAreDrunkWithFreeHandsAndStayInThePack) {
    const struct {
        uint16_t potion;
        Worn worn;
        Texts said;
        Texts requests;
    } cases[] = {
        {282, {}, {"You drink the potion."}, {"action(19)"}},
        {283, {{3, 5}}, {"You drink the potion."}, {"action(20)"}},
        {524, {}, {"You drink the potion."}, {"action(129)"}},
        {806, {}, {"You drink the potion."}, {"action(77)"}},
        {888, {}, {"You drink the potion."}, {"action(169)"}},
        {3201, {}, {"You drink the potion."}, {}},  // a potion without an action
        {282, {{1, 5}}, {"Your hands must be free to use magic."}, {}},
        {282, {{5, 5}}, {"Your hands must be free to use magic."}, {}},
    };
    // Staged as a potion under an id that has no action: the text is still written, but nothing is
    // sent.
    Stage(3201, kEquipNone, kCategoryPotion);
    for (const auto& c : cases) {
        // Row 5 holds a sword so that the worn entries, which all name row 5, point at an actual
        // item.
        Reset({{5, kSword}}, c.worn);
        Put(4, c.potion, 3);
        UseInventoryItem(4);
        EXPECT_EQ(feedback_.LogTexts(), c.said) << c.potion;
        EXPECT_EQ(requests_.Calls(), c.requests) << c.potion;
        EXPECT_EQ(At(4).count, 3) << c.potion;
    }
}

struct DestroyedCase {
    uint16_t itemId;
    uint16_t condition;
    int32_t damage;
    bool destroyed;
    // 0 for a destroyed item, because its row is emptied.
    uint16_t conditionAfter;
};

// An item starting above the normal range must stay above it. For the katana 140 - 12 = 128
// survives and 140 - 13 = 127 does not, although 127 is a good condition for one that started
// there; within the range it lasts down to 1. On the scale with limit 2000 the lowest survivor
// above the range is 2002: 2100 - 98 holds, 2100 - 99 = 2001 is destroyed, and 2001 is destroyed
// even by damage 0. Negative damage does not raise the condition.
TEST_F(ItemUseTest, DestroyedItemsAgainstBothThresholdScales) {
    // Item 1 (a katana) is on the default scale (normal 0 to 127); item 946
    // (a Ring of Strength) on a table scale with limit 2000.
    const std::vector<DestroyedCase> cases = {
        {1, 140, 12, false, 128},  {1, 140, 13, true, 0},   {1, 128, 1, true, 0},   {1, 140, 20, true, 0},
        {1, 127, 126, false, 1},   {1, 127, 127, true, 0},  {1, 100, 20, false, 80}, {1, 100, 500, true, 0},
        {1, 100, -5, false, 100},  {946, 2100, 98, false, 2002}, {946, 2100, 99, true, 0},
        {946, 2001, 0, true, 0},   {946, 2000, 1999, false, 1}, {946, 2000, 2000, true, 0},
        {946, 4000, 1999, true, 0}, {946, 4000, 1998, false, 2002},
    };
    for (const DestroyedCase& c : cases) {
        // Row 2 is worn in two slots at once, so the checks below show that destruction clears
        // every slot naming the row and not just the first one found.
        Reset({}, {{1, 2}, {8, 2}});
        Put(2, c.itemId, c.condition);
        ShowDestroyedItems(2, c.damage);
        const std::string what = std::to_string(c.itemId) + " at " + std::to_string(c.condition) + " by " +
                                 std::to_string(c.damage);
        if (c.destroyed) {
            const Texts said = {c.itemId == 1 ? "Your katana has been destroyed." : "Your ring of strength has been destroyed."};
            EXPECT_EQ(feedback_.LogTexts(), said) << what;
            EXPECT_EQ(At(2).itemId, 0) << what;
            EXPECT_EQ(EquipmentSlots()[1], 0) << what;
            EXPECT_EQ(EquipmentSlots()[8], 0) << what;
        } else {
            EXPECT_TRUE(feedback_.LogTexts().empty()) << what;
            EXPECT_EQ(At(2).itemId, c.itemId) << what;
            EXPECT_EQ(EquipmentSlots()[1], 2) << what;
        }
        EXPECT_EQ(At(2).count, c.conditionAfter) << what;
        EXPECT_TRUE(requests_.Calls().empty()) << "the server took it off already: " << what;
    }
}

// A stack goes by units and not by the condition scales: damage 90 on 3 loaves takes one. The slot
// that named the row is emptied even though the row still holds an item.
TEST_F(ItemUseTest, ADestroyedUnitOfAStackIsTakenOffAlthoughUnitsRemain) {
    Reset({}, {{1, 5}});
    Put(5, 256, 3);  // loaves of bread
    ShowDestroyedItems(5, 90);
    EXPECT_EQ(At(5).count, 2);  // one unit whatever the damage
    EXPECT_EQ(At(5).itemId, 256);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"Your loaf of bread has been destroyed."});

    feedback_.Clear();
    // The verb follows the item's name and not its count: a single unit of this one is still
    // reported with "have".
    Put(6, 145, 1);  // named in the plural
    ShowDestroyedItems(6, 1);
    EXPECT_EQ(At(6).itemId, 0);
    ASSERT_EQ(feedback_.LogTexts().size(), 1u);
    EXPECT_NE(feedback_.LogTexts()[0].find(" have been destroyed."), std::string::npos);

    feedback_.Clear();
    Put(7, 256, 0);  // a count of 0
    // Row 6 was emptied by the call above, row 7 has an id but no units, 0 is the gold and -1 and
    // 39 are outside the list. None may write a text, and row 7 keeps its id instead of being
    // cleared.
    for (int row : {6, 7, 0, -1, 39}) ShowDestroyedItems(row, 1);
    EXPECT_TRUE(feedback_.LogTexts().empty());
    EXPECT_EQ(At(7).itemId, 256);
    EXPECT_TRUE(requests_.Calls().empty());
}

// Adds nothing to the base; it gives these tests a group name of their own. They set worn slots
// without putting items in the pack, so FreeHands has to work from the slot entries alone.
class FreeHandsTest : public ItemUseTest {};

TEST_F(FreeHandsTest, EmptyHandsSayNothing) {
    EquipmentSlots()[3] = 4;  // a worn torso item is no hand
    FreeHands(true);
    EXPECT_TRUE(feedback_.LogTexts().empty());
    EXPECT_EQ(EquipmentSlots()[3], 4);
}

// The weapon hand is emptied before the shield hand, with a request for each but one text for
// both. The ring in slot 8 stays on.
TEST_F(FreeHandsTest, EmptiesBothHandsAndSaysSoOnce) {
    EquipmentSlots()[1] = 2;
    EquipmentSlots()[5] = 7;
    EquipmentSlots()[8] = 9;
    FreeHands(true);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(EquipmentSlots()[5], 0);
    EXPECT_EQ(EquipmentSlots()[8], 9);
    EXPECT_EQ(feedback_.LogTexts(), Texts{"You free your hands."});
    EXPECT_EQ(requests_.Calls(), (Texts{"equip(1,0)", "equip(5,0)"}));
}

// One row may stand in both hand slots, and each slot still gets its own request. Passing false
// silences the text only; the slots are emptied and the requests sent as before.
TEST_F(FreeHandsTest, ATwoHandedRowAndASilentCall) {
    EquipmentSlots()[1] = 6;
    EquipmentSlots()[5] = 6;
    FreeHands(false);
    EXPECT_EQ(EquipmentSlots()[1], 0);
    EXPECT_EQ(EquipmentSlots()[5], 0);
    EXPECT_TRUE(feedback_.LogTexts().empty());
    EXPECT_TRUE(feedback_.ScreenTexts().empty());
    EXPECT_EQ(requests_.Calls(), (Texts{"equip(1,0)", "equip(5,0)"}));
}

}  // namespace
