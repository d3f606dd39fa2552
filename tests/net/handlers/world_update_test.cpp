// The world update from its bytes to the player's status, the 252 cells,
// the effect slots, the pets, the step scroll and the calls it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/chat_line.h"
#include "actions/prompt_clicks.h"
#include "actions/target_mode.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "platform/key_codes.h"
#include "shell/base/key_state.h"
#include "state/action_timers.h"
#include "state/building_revisions.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "support/built_events.h"
#include "support/feedback_recorder.h"
#include "support/handler_test_fixture.h"

namespace {
using WorldUpdate = HandlerTest;

// The player alone at view origin (100, 200).
WorldUpdateRecord Base() { return SampleWorldRecord(100, 200); }

bool Apply(const WorldUpdateRecord& update) { return Dispatch(WriteWorldUpdate(update)); }

CreatureRecord CreatureOn(uint16_t cell, uint16_t kind) {
    CreatureRecord c;
    c.cell = cell;
    c.creatureId = 500;
    c.creatureKey = 0x0102030405060708u;
    c.kind = kind;
    c.facing = 3;
    c.stepDirection = 1;
    c.hp = 30;
    c.maxHp = 60;
    return c;
}

// The recorded calls that start with the prefix, in order.
std::vector<std::string> CallsStartingWith(const std::string& prefix) {
    std::vector<std::string> calls;
    for (const std::string& call : RecordedCalls()) {
        if (call.starts_with(prefix)) calls.push_back(call);
    }
    return calls;
}

std::vector<std::string> Sent(uint16_t type) { return CallsStartingWith("sent " + std::to_string(type) + " "); }
}  // namespace

// The fields pushed one by one in written order, as a server writes them:
// every scalar, one creature and one element in each list land where they
// belong, the attributes in their wire order (dexterity before intelligence).
TEST_F(WorldUpdate, EveryFieldOfTheBodyLandsInItsRecord) {
    Body body(MsgWorldUpdate);
    body.Bool(false).Bool(true).U16(91).U8(7).U16(100).U16(200).U8(1);
    body.U16(10).U16(2000).U16(2100).U16(20);  // min col, max col, max row, min row
    body.Bool(false).Bool(false).Bool(true).Bool(false).Bool(false);
    for (uint8_t stat = 1; stat <= 17; ++stat) body.U8(stat);
    body.U16(3000);
    body.U16(5).U16(0).U8(6).U32(1);        // ground overlays
    body.U16(8).U16(0).U8(49).U32(1);       // effect codes
    body.U16(9).U16(0).U16(449).U32(1);     // ground items
    body.U16(11).U16(700).U16(4).U32(1);    // cell effects
    body.U8(7).U8(0).U8(3).U32(1);          // building revisions
    body.U16(0x0109).U8(2).U8(6).Bool(true).Bool(false).U32(1);  // pets
    // One creature: a player character on cell 92.
    body.U16(92).U64(0x1122334455667788u).Bool(false);
    for (int flag = 0; flag < 11; ++flag) body.Bool(flag == 1 || flag == 8);
    body.U16(42).U16(1).U8(0).U8(5).U8(7).U16(50).U16(200).U8(3).U8(4);
    body.U16(101).U16(102).Bool(true).U16(106).U16(104).U16(100).U16(103).U16(105).U8(0).U8(14).U8(15).U8(16);
    body.U32(1);
    body.U16(90).U16(800).U16(2).U16(93).U32(1).U32(1);  // one missile from cell 90 to 93
    body.U16Array({12, 0, 13});                              // sound groups
    // The loopback writer builds the same bytes from the record.
    NetworkMessage copy = body.message();
    EXPECT_EQ(WriteWorldUpdate(DecodeWorldUpdate(copy)).body, body.message().body);

    ASSERT_TRUE(Dispatch(body));
    const PlayerState& p = GetPlayerState();
    EXPECT_FALSE(p.isGhost);
    EXPECT_TRUE(p.isAttacking);
    EXPECT_EQ(p.targetCell, 91);
    EXPECT_EQ(p.zoneCondition, 7);
    EXPECT_EQ(p.row, 100);
    EXPECT_EQ(p.col, 200);
    EXPECT_EQ(p.lightingMode, 1);
    EXPECT_EQ(p.knownArea.minCol, 10);
    EXPECT_EQ(p.knownArea.maxCol, 2000);
    EXPECT_EQ(p.knownArea.maxRow, 2100);
    EXPECT_EQ(p.knownArea.minRow, 20);
    EXPECT_TRUE(p.proximity.flag3);
    EXPECT_FALSE(p.proximity.inShop);
    const std::vector<int> stats = {p.strength,         p.dexterity,      p.intelligence, p.strengthTrend,
                                    p.dexterityTrend,   p.intelligenceTrend, p.maxSpecialPoints, p.maxMagic,
                                    p.potionStrain[0],  p.potionStrain[1], p.potionStrain[2], p.statValueA,
                                    p.magic,            p.statValueB,     p.level,        p.classId,
                                    p.specialPoints};
    EXPECT_EQ(stats, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(p.food, 3000);

    const VisibleCellTable& cells = GetVisibleCells();
    EXPECT_EQ(cells.groundOverlay[5], 6);
    EXPECT_EQ(cells.effectCode[8], 49);
    EXPECT_EQ(cells.groundItem[9], 449);
    EXPECT_EQ(cells.creatureId[92], 42);
    EXPECT_EQ(cells.creatureKey[92], 0x1122334455667788u);
    EXPECT_EQ(cells.kind[92], 1);
    EXPECT_EQ(cells.drawType[92], 1);
    EXPECT_EQ(cells.facing[92], 5);
    EXPECT_EQ(cells.stepDirection[92], 7);
    EXPECT_EQ(cells.hp[92], 50);
    EXPECT_EQ(cells.hpPercent[92], 25);
    EXPECT_TRUE(cells.statusFlag2[92]);
    EXPECT_TRUE(cells.gameMaster[92]);
    EXPECT_FALSE(cells.statusFlag1[92]);
    EXPECT_TRUE(cells.variant[92]);
    const CellAppearance expected = {100, 101, 102, 103, 104, 105, 106, 0, 0, 0, 0, 0, 3, 42, 14, 15, 16, 0, 4};
    EXPECT_EQ(cells.appearance[92], expected);

    const ActiveEffectTable& slots = GetActiveEffects();
    EXPECT_EQ(slots[0].effectId, 700);
    EXPECT_EQ(slots[0].effectType, 4);
    EXPECT_EQ(slots[0].sourceCell, 11);
    EXPECT_EQ(slots[0].targetCell, 11);
    EXPECT_EQ(slots[1].effectId, 800);
    EXPECT_EQ(slots[1].sourceCell, 90);
    EXPECT_EQ(slots[1].targetCell, 93);

    const PetSlots& pets = GetPetSlots();
    EXPECT_EQ(pets.species[0], 9);  // the low byte of the species word
    EXPECT_EQ(pets.command[0], 2);
    EXPECT_EQ(pets.hunger[0], 6);
    EXPECT_EQ(pets.inStable[0], 1);
    EXPECT_EQ(pets.active[0], 0);
    EXPECT_EQ(GetIdRevisionTable()[7], 4);
    EXPECT_TRUE(IsWorldStateReceived());

    // The building asked about, the non-zero sound groups played in order,
    // and, as the first update since the reset, the clock asked for.
    EXPECT_EQ(Sent(77), std::vector<std::string>{"sent 77 07"});
    EXPECT_EQ(CallsStartingWith("sound group"), (std::vector<std::string>{"sound group 12", "sound group 13"}));
    EXPECT_EQ(Sent(83).size(), 1u);
}

TEST_F(WorldUpdate, OfALongSoundGroupListOnlyTheFirstOnesPlay) {
    WorldUpdateRecord update = Base();
    std::vector<std::string> expected;
    for (uint32_t i = 0; i < 100000; ++i) {
        const auto group = static_cast<uint16_t>(i % 75 + 1);
        update.soundGroups.push_back(group);
        if (i < kMaxSoundGroupsPerUpdate) expected.push_back("sound group " + std::to_string(group));
    }
    ASSERT_TRUE(Apply(update));
    EXPECT_EQ(CallsStartingWith("sound group"), expected);
    EXPECT_EQ(GetPlayerState().row, 100);  // the fields before the list read as written
}

TEST_F(WorldUpdate, EachUpdateRebuildsTheCellsFromNothing) {
    WorldUpdateRecord first = Base();
    first.creatures.push_back(CreatureOn(10, 9));
    first.groundItems = {{11, 5}};
    first.effectCodes = {{12, 3}};
    first.groundOverlays = {{13, 2}};
    ASSERT_TRUE(Apply(first));
    ASSERT_EQ(GetVisibleCells().creatureId[10], 500);

    WorldUpdateRecord empty = Base();
    empty.creatures.clear();
    ASSERT_TRUE(Apply(empty));
    const VisibleCellTable& cells = GetVisibleCells();
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(cells.creatureId[cell], 0);
        EXPECT_EQ(cells.kind[cell], 0);
        EXPECT_EQ(cells.stepDirection[cell], 4);
        EXPECT_EQ(cells.facing[cell], 4);
        EXPECT_EQ(cells.groundItem[cell] + cells.effectCode[cell] + cells.groundOverlay[cell], 0);
    }
}

TEST_F(WorldUpdate, CreaturesByKindMorphAndRole) {
    struct Case {
        const char* name;
        CreatureRecord creature;
        uint16_t drawType;
        uint16_t facing;
        CellAppearance look;
        bool variant;
        bool flag1;
        bool flag8;
    };
    CreatureRecord dressed = CreatureOn(20, 1);
    dressed.itemWord0 = 1;
    dressed.itemWord1 = 2;
    dressed.itemWord2 = 3;
    dressed.itemWord3 = 4;
    dressed.itemWord4 = 5;
    dressed.itemWord5 = 6;
    dressed.itemWord6 = 7;
    dressed.lookA = 8;
    dressed.lookB = 9;
    dressed.colours = {10, 11, 12};
    dressed.variant = true;
    dressed.npcRole = 4;  // not read for a character

    CreatureRecord morphed = dressed;
    morphed.flags[0] = true;   // statusFlag1
    morphed.flags[7] = true;   // statusFlag8
    morphed.flags[10] = true;  // morphed
    morphed.morphType = 33;

    CreatureRecord beast = dressed;
    beast.kind = 9;

    CreatureRecord morphedBeast = beast;
    morphedBeast.flags[10] = true;
    morphedBeast.morphType = 33;

    auto npc = [&](uint16_t kind, uint8_t role, uint8_t facing) {
        CreatureRecord c = dressed;
        c.kind = kind;
        c.npcRole = role;
        c.facing = facing;
        return c;
    };
    CreatureRecord tooLarge = dressed;
    tooLarge.itemWord0 = 5501;
    tooLarge.itemWord4 = 5500;
    tooLarge.itemWord6 = 65535;

    const Case cases[] = {
        {"a character wears its words", dressed, 1, 3, {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 8, 500, 10, 11, 12, 0, 9}, true, false, false},
        {"a morphed character shows the morph but keeps its id in word 13", morphed, 33, 3,
         {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 8, 500, 10, 11, 12, 0, 9}, true, false, false},
        {"a beast has no appearance", beast, 9, 3, {}, false, false, false},
        {"a morphed beast keeps only the morph type", morphedBeast, 33, 3,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 0, 0, 0, 0, 0}, false, false, false},
        {"a guard", npc(2, 2, 3), 2, 3, {28, 79, 3, 4, 64, 70, 7, 0, 0, 0, 0, 0, 8, 0, 10, 11, 12, 2, 9}, true, false, false},
        {"a brigand", npc(99, 3, 3), 99, 3, {28, 80, 3, 4, 82, 70, 7, 0, 0, 0, 0, 0, 8, 0, 10, 11, 12, 3, 9}, true, false, false},
        {"the other brigand", npc(2, 5, 3), 2, 3, {28, 80, 3, 4, 82, 70, 7, 0, 0, 0, 0, 0, 8, 0, 10, 11, 12, 5, 9}, true, false, false},
        {"a mercenary facing 12 faces 2", npc(2, 4, 12), 2, 2, {40, 81, 3, 4, 5, 70, 7, 0, 0, 0, 0, 0, 8, 0, 10, 11, 12, 4, 9}, true, false, false},
        {"a privateer facing 17 faces 7", npc(99, 6, 17), 99, 7, {96, 2, 3, 4, 5, 70, 7, 0, 0, 0, 0, 0, 8, 0, 10, 11, 12, 6, 9}, true, false, false},
        {"an NPC of no role facing 9 keeps it", npc(2, 0, 9), 2, 9, {1, 2, 3, 4, 5, 70, 7, 0, 0, 0, 0, 0, 8, 0, 10, 11, 12, 0, 9}, true, false, false},
        {"worn ids above 5500 read as no item", tooLarge, 1, 3, {0, 2, 3, 4, 5500, 6, 0, 0, 0, 0, 0, 0, 8, 500, 10, 11, 12, 0, 9}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldUpdateRecord u = Base();
        u.creatures.push_back(c.creature);
        ASSERT_TRUE(Apply(u));
        const VisibleCellTable& cells = GetVisibleCells();
        EXPECT_EQ(cells.drawType[20], c.drawType);
        EXPECT_EQ(cells.kind[20], c.creature.kind);
        EXPECT_EQ(cells.facing[20], c.facing);
        EXPECT_EQ(cells.appearance[20], c.look);
        EXPECT_EQ(cells.variant[20], c.variant);
        EXPECT_EQ(cells.statusFlag1[20], c.flag1);
        EXPECT_EQ(cells.statusFlag8[20], c.flag8);
    }
}

TEST_F(WorldUpdate, HealthPercentOfACreature) {
    struct Case {
        uint16_t hp, maxHp;
        uint8_t percent;
    };
    for (const Case& c : {Case{30, 60, 50}, Case{0, 60, 0}, Case{30, 0, 0}, Case{500, 100, 100}, Case{1, 3, 33},
                          Case{65535, 65535, 100}}) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
        WorldUpdateRecord u = Base();
        CreatureRecord beast = CreatureOn(30, 9);
        beast.hp = c.hp;
        beast.maxHp = c.maxHp;
        u.creatures.push_back(beast);
        ASSERT_TRUE(Apply(u));
        EXPECT_EQ(GetVisibleCells().hpPercent[30], c.percent);
        EXPECT_EQ(GetVisibleCells().hp[30], c.hp);
    }
}

TEST_F(WorldUpdate, CellsBeyondTheScreenAndCodesBeyondTheTablesChangeNothing) {
    WorldUpdateRecord u = Base();
    u.creatures.push_back(CreatureOn(252, 9));
    u.creatures.push_back(CreatureOn(65535, 9));
    u.groundItems = {{40, 450}, {41, 65535}, {252, 7}, {42, 0}, {43, 449}};
    u.groundOverlays = {{300, 2}};
    u.effectCodes = {{252, 3}};
    // A later record for a cell overwrites an earlier one.
    CreatureRecord first = CreatureOn(44, 9);
    CreatureRecord second = CreatureOn(44, 22);
    second.creatureId = 501;
    u.creatures.push_back(first);
    u.creatures.push_back(second);
    // The target cell is kept as received; its readers bound it.
    u.targetCell = 300;
    ASSERT_TRUE(Apply(u));
    const VisibleCellTable& cells = GetVisibleCells();
    int creatures = 0, overlays = 0, effects = 0;
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        creatures += cells.creatureId[cell] != 0;
        overlays += cells.groundOverlay[cell] != 0;
        effects += cells.effectCode[cell] != 0;
    }
    EXPECT_EQ(creatures, 2);  // the player and the later record on cell 44
    EXPECT_EQ(cells.creatureId[44], 501);
    EXPECT_EQ(cells.kind[44], 22);
    EXPECT_EQ(overlays + effects, 0);
    EXPECT_EQ(cells.groundItem[40] + cells.groundItem[41] + cells.groundItem[42], 0);
    EXPECT_EQ(cells.groundItem[43], 449);
    EXPECT_EQ(GetPlayerState().targetCell, 300);
}

TEST_F(WorldUpdate, EffectSlotsFollowTheServersEffects) {
    ActiveEffectTable& slots = GetActiveEffects();
    slots[1] = ActiveEffect{60001, 3, 5, 5, true};  // a local effect of the renderer

    WorldUpdateRecord u = Base();
    u.cellEffects = {{20, 100, 1}, {21, 0, 1}, {22, 60000, 2}, {23, 65535, 2}, {24, 101, 0}, {252, 102, 1},
                     {25, 103, 0x0105}};
    // A missile from cell 90 to three targets, and one from off the screen.
    u.directedEffects = {{90, 200, 2, 30}, {90, 201, 2, 252}, {90, 202, 0, 31}, {252, 300, 1, 32}};
    ASSERT_TRUE(Apply(u));
    // Id 0, the local range and type 0 take no slot; the effect type is
    // kept as its low byte.
    EXPECT_EQ(slots[0].effectId, 100);
    EXPECT_EQ(slots[1].effectId, 60001);
    EXPECT_EQ(slots[2].effectId, 103);
    EXPECT_EQ(slots[2].effectType, 5);
    EXPECT_EQ(slots[3].effectId, 200);
    EXPECT_EQ(slots[3].sourceCell, 90);
    EXPECT_EQ(slots[3].targetCell, 30);
    for (std::size_t i = 4; i < slots.size(); ++i) EXPECT_EQ(slots[i].effectId, 0) << i;

    // The same effect in the next update keeps its slot; one no longer sent
    // frees its slot; the local one stays.
    WorldUpdateRecord next = Base();
    next.cellEffects = {{26, 103, 5}};
    ASSERT_TRUE(Apply(next));
    EXPECT_EQ(slots[2].effectId, 103);
    EXPECT_EQ(slots[2].sourceCell, 26);
    EXPECT_EQ(slots[0].effectId, 0);
    EXPECT_EQ(slots[3].effectId, 0);
    EXPECT_EQ(slots[1].effectId, 60001);

    // With every slot taken, further effects are skipped.
    WorldUpdateRecord crowded = Base();
    for (uint16_t i = 0; i < 30; ++i) crowded.cellEffects.push_back({i, static_cast<uint16_t>(1000 + i), 1});
    ASSERT_TRUE(Apply(crowded));
    int server = 0;
    for (const ActiveEffect& slot : slots) server += slot.effectId >= 1000 && slot.effectId < 1030;
    // 23: the slot of effect 103 is freed only after the matching.
    EXPECT_EQ(server, 23);
    EXPECT_EQ(slots[1].effectId, 60001);
}

TEST_F(WorldUpdate, PetSlotsBeyondTheListAreEmptied) {
    WorldUpdateRecord five = Base();
    for (uint16_t i = 0; i < 5; ++i) five.pets.push_back({static_cast<uint16_t>(10 + i), 1, 3, true, true});
    ASSERT_TRUE(Apply(five));
    GetPetSlots().name[4] = "Rex";  // from the pet-name message

    WorldUpdateRecord two = Base();
    for (uint16_t i = 0; i < 2; ++i) two.pets.push_back({static_cast<uint16_t>(20 + i), 2, 4, false, true});
    ASSERT_TRUE(Apply(two));
    const PetSlots& pets = GetPetSlots();
    EXPECT_EQ(pets.species[1], 21);
    EXPECT_EQ(pets.command[1], 2);
    for (int slot = 2; slot < kPetSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(pets.species[slot] + pets.command[slot] + pets.hunger[slot] + pets.inStable[slot] +
                      pets.active[slot],
                  0);
    }
    EXPECT_EQ(pets.name[4], "Rex");  // names are the pet-name message's

    WorldUpdateRecord nine = Base();
    for (uint16_t i = 0; i < 9; ++i) nine.pets.push_back({static_cast<uint16_t>(30 + i), 1, 1, false, false});
    ASSERT_TRUE(Apply(nine));
    EXPECT_EQ(pets.species[6], 36);
}

TEST_F(WorldUpdate, StepScrollByTheMoveOfTheViewOrigin) {
    struct Case {
        int dRow, dCol;
        int32_t x, y;
        bool step;
    };
    const Case cases[] = {
        {+1, -1, 24, 0, true},  {-1, +1, -24, 0, true},  {+1, +1, 0, 24, true},   {-1, -1, 0, -24, true},
        {+1, 0, 16, 16, true},  {-1, 0, -16, -16, true}, {0, +1, -16, 16, true},  {0, -1, 16, -16, true},
        {0, 0, 0, 0, false},    {+3, 0, 0, 0, false},    {+2, +2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dRow) + "," + std::to_string(c.dCol));
        GetPlayerState().row = 100;
        GetPlayerState().col = 200;
        GetStepScroll().stepParity = 0;
        WorldUpdateRecord u = Base();
        u.row = static_cast<uint16_t>(100 + c.dRow);
        u.col = static_cast<uint16_t>(200 + c.dCol);
        ASSERT_TRUE(Apply(u));
        const StepScroll& scroll = GetStepScroll();
        EXPECT_EQ(scroll.offsetX, c.x);
        EXPECT_EQ(scroll.offsetY, c.y);
        EXPECT_EQ(scroll.stepParity, c.step ? 1 : 0);
        EXPECT_NE(scroll.endMs, 0u);
    }
    // Two steps in a row flip the parity each time.
    GetPlayerState().row = 100;
    GetPlayerState().col = 200;
    GetStepScroll().stepParity = 0;
    WorldUpdateRecord step = Base();
    step.row = 101;
    ASSERT_TRUE(Apply(step));
    EXPECT_EQ(GetStepScroll().stepParity, 1);
    step.row = 102;
    ASSERT_TRUE(Apply(step));
    EXPECT_EQ(GetStepScroll().stepParity, 0);
}

TEST_F(WorldUpdate, NoticesOnTheRisingEdgeOfEachService) {
    struct Step {
        bool bank, shop, trader, special;
        std::vector<std::string> lines;
    };
    const Step steps[] = {
        {true, true, true, true,
         {"system: You enter a bank.", "system: You enter a shop.", "system: You meet a trader.",
          "system: You meet a special trader."}},
        {true, true, true, true, {}},
        {false, true, false, false, {}},
        {false, false, false, false, {}},
        {false, true, false, false, {"system: You enter a shop."}},
    };
    for (const Step& s : steps) {
        RecordedCalls().clear();
        WorldUpdateRecord u = Base();
        u.proximity = NpcProximityFlags{s.bank, s.shop, false, s.trader, s.special};
        ASSERT_TRUE(Apply(u));
        std::vector<std::string> lines;
        for (const std::string& call : RecordedCalls()) {
            if (call.rfind("system: ", 0) == 0) lines.push_back(call);
        }
        EXPECT_EQ(lines, s.lines);
    }
}

TEST_F(WorldUpdate, BecomingAGhostDropsThePendingPromptWithoutANotice) {
    GetPendingPrompt() = PendingPrompt{2, 5, 10, "How many?"};
    SetTargetMode(2);
    WorldUpdateRecord ghost = Base();
    ghost.isGhost = true;
    ASSERT_TRUE(Apply(ghost));
    EXPECT_EQ(GetPendingPrompt().kind, 0);
    EXPECT_EQ(GetPendingPrompt().row, 0);
    EXPECT_EQ(GetPendingPrompt().amount, 0);
    EXPECT_TRUE(GetPendingPrompt().text.empty());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    for (const std::string& call : RecordedCalls()) EXPECT_EQ(call.rfind("sent 83", 0), 0u) << call;

    // Staying a ghost leaves a new prompt alone.
    GetPendingPrompt() = PendingPrompt{1, 3, 4, "Drop how many?"};
    ASSERT_TRUE(Apply(ghost));
    EXPECT_EQ(GetPendingPrompt().kind, 1);
    EXPECT_TRUE(GetPlayerState().isGhost);
}

// A deposit or withdrawal asked at a banker ends with its notice in the
// update that takes the player away, and a drop asked elsewhere in the one
// that brings the player to a banker, where its target 255 would make it a
// deposit: before any answer, which is then spoken. The others stay, and so
// does a spell's target mode.
TEST_F(WorldUpdate, AQuestionEndsOnceTheBankerItNeedsHasGoneOrWouldMakeADropADeposit) {
    struct Case {
        const char* what;
        int32_t kind;
        bool bankerBefore;
        bool bankerAfter;
        const char* cancelled;  // nullptr: the question stays
    };
    const Case cases[] = {
        {"a deposit, the player walked off", kPromptDeposit, true, false, "Deposit cancelled."},
        {"a withdrawal, the player walked off", kPromptWithdraw, true, false, "Withdrawal cancelled."},
        {"a drop, the player came to a banker", kPromptDrop, false, true, "Drop cancelled."},
        {"a deposit, still at the banker", kPromptDeposit, true, true, nullptr},
        {"a withdrawal, still at the banker", kPromptWithdraw, true, true, nullptr},
        {"a drop, still away from a banker", kPromptDrop, false, false, nullptr},
        {"a give, the player walked off", kPromptGive, true, false, nullptr},
        {"a take, the player came to a banker", kPromptTake, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nw_GetActionTimers() = ActionTimers{};  // no request gap left from the case before
        WorldUpdateRecord before = Base();
        before.proximity.inBank = c.bankerBefore;
        WorldUpdateRecord after = Base();
        after.proximity.inBank = c.bankerAfter;
        WriteGoldSlot(PlayerInventory()[0], 900);
        WriteGoldSlot(BankContents()[0], 900);
        ASSERT_TRUE(Apply(before));
        GetPendingPrompt() = PendingPrompt{c.kind, 0, 0, ""};  // about the gold line
        SetTargetMode(214);
        ASSERT_TRUE(Apply(before));
        ASSERT_EQ(GetPendingPrompt().kind, c.kind);
        const FeedbackRecorder feedback;
        ASSERT_TRUE(Apply(after));
        EXPECT_EQ(GetTargetMode(), 214);
        // Beside the notice, only the lines of entering or leaving a bank.
        std::vector<std::string> notices;
        for (const std::string& text : feedback.ScreenTexts())
            if (text.find("cancelled") != std::string::npos) notices.push_back(text);
        if (c.cancelled == nullptr) {
            EXPECT_EQ(GetPendingPrompt().kind, c.kind);
            EXPECT_TRUE(notices.empty());
            continue;
        }
        EXPECT_EQ(notices, std::vector<std::string>{c.cancelled});
        EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
        RecordedCalls().clear();
        ProcessChatLine("700");
        EXPECT_TRUE(Sent(GiveGoldRequest).empty());
        EXPECT_TRUE(Sent(WithdrawRequest).empty());
        EXPECT_EQ(Sent(ChatRequest).size(), 1u);
        SetTargetMode(kNoTargetMode);
    }
}

// A bank transfer is the banker's, whichever road it takes: Alt on Send
// asks how many, a plain click on Send waits for the recipient at once. The
// update that takes the player from the banker ends it with its notice,
// asked or answered, and the next player clicked gets nothing. A click in
// the bank window handled after that update (the window closes only when it
// is next drawn) ends at its answer or at the recipient click. A give needs
// no banker and goes to the player clicked.
TEST_F(WorldUpdate, ABankTransferEndsWithTheBankerAndTheNextPlayerClickedGetsNothing) {
    enum class Step { kAltOnSend, kSend, kGive, kAnswer, kLeave, kClickThePlayer };
    using S = Step;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> shown;      // on screen, in order
        std::vector<std::string> transfers;  // the bodies of the transfer requests
        std::size_t gives = 0;
    };
    constexpr int32_t kBankRow = 3;  // 9 loaves of bread
    constexpr int32_t kPackRow = 5;  // 10 loaves of bread
    constexpr uint16_t kPlayerCell = 92;
    const char* asked = "How many do you want to transfer?";
    const char* recepient = "Target the recepient.";
    const char* cancelled = "Bank transfer cancelled.";
    const Case cases[] = {
        {"asked, left, answered", {S::kAltOnSend, S::kLeave, S::kAnswer, S::kClickThePlayer}, {asked, cancelled}, {}},
        {"asked, answered, left",
         {S::kAltOnSend, S::kAnswer, S::kLeave, S::kClickThePlayer},
         {asked, recepient, cancelled},
         {}},
        {"a plain Send, left", {S::kSend, S::kLeave, S::kClickThePlayer}, {recepient, cancelled}, {}},
        {"asked after the update that left, answered",
         {S::kLeave, S::kAltOnSend, S::kAnswer, S::kClickThePlayer},
         {asked, cancelled},
         {}},
        {"a plain Send after the update that left",
         {S::kLeave, S::kSend, S::kClickThePlayer},
         {recepient, cancelled},
         {}},
        {"asked and answered at the banker",
         {S::kAltOnSend, S::kAnswer, S::kClickThePlayer},
         {asked, recepient},
         {"0000000200000003000000020000010000000009"}},
        {"a plain Send at the banker",
         {S::kSend, S::kClickThePlayer},
         {recepient},
         {"0000000200000003000000010000010000000009"}},
        {"a plain give, left", {S::kGive, S::kLeave, S::kClickThePlayer}, {"Target the recipient."}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPromptSilently();
        nw_GetActionTimers() = ActionTimers{};
        // Beside the banker, another player (id 2) next to the player.
        WorldUpdateRecord atBanker = Base();
        atBanker.proximity.inBank = true;
        CreatureRecord other = CreatureOn(kPlayerCell, 1);
        other.creatureId = 2;
        atBanker.creatures.push_back(other);
        WorldUpdateRecord away = atBanker;
        away.proximity.inBank = false;
        PlayerInventory()[kPackRow] = ItemSlot{256, 10, 1};
        BankContents()[kBankRow] = ItemSlot{256, 9, 1};
        ASSERT_TRUE(Apply(atBanker));
        RecordedCalls().clear();
        const FeedbackRecorder feedback;
        for (Step step : c.steps) {
            switch (step) {
                case S::kAltOnSend:
                    TrackKeyEvent(KeyPressEvent(kKeyLAlt));
                    PromptTransfer(kBankRow);
                    ClearKeyStates();
                    break;
                case S::kSend: PromptTransfer(kBankRow); break;
                case S::kGive: PromptGive(kPackRow); break;
                case S::kAnswer: ProcessChatLine("2"); break;
                case S::kLeave: ASSERT_TRUE(Apply(away)); break;
                case S::kClickThePlayer:
                    nw_GetActionTimers() = ActionTimers{};  // no request gap left from the answer
                    CompleteTargetMode(kPlayerCell, false);
                    break;
            }
        }
        EXPECT_EQ(feedback.ScreenTexts(), c.shown);
        std::vector<std::string> transfers;
        for (const std::string& call : Sent(TransferRequest)) transfers.push_back(call.substr(call.rfind(' ') + 1));
        EXPECT_EQ(transfers, c.transfers);
        EXPECT_EQ(Sent(GiveItemRequest).size(), c.gives);
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
        EXPECT_FALSE(IsPromptPending());
    }
}

TEST_F(WorldUpdate, ASurroundingOfConditionZeroEndsTheLightingOverride) {
    for (uint8_t zone : {uint8_t{0}, uint8_t{3}}) {
        SCOPED_TRACE(int(zone));
        GetPlayerState().lightingOverride = true;
        WorldUpdateRecord u = Base();
        u.zoneCondition = zone;
        ASSERT_TRUE(Apply(u));
        EXPECT_EQ(GetPlayerState().lightingOverride, zone != 0);
    }
}

TEST_F(WorldUpdate, OnlyTheFirstUpdateAfterAResetAsksForTheClock) {
    ASSERT_TRUE(Apply(Base()));
    ASSERT_TRUE(Apply(Base()));
    ASSERT_TRUE(Apply(Base()));
    EXPECT_EQ(Sent(83).size(), 1u);
}

TEST_F(WorldUpdate, ABodyThatDoesNotHoldItsFieldsChangesNothing) {
    WorldUpdateRecord full = PopulatedWorldRecord(100, 200);
    const NetworkMessage whole = WriteWorldUpdate(full);
    struct Case {
        const char* name;
        NetworkMessage message;
    };
    std::vector<Case> cases;
    NetworkMessage cut = whole;
    cut.body.erase(cut.body.begin());  // the first byte missing
    cases.push_back({"short of its first byte", cut});
    NetworkMessage huge = whole;
    // The sound-group count (the last four bytes) says far more than is there.
    for (std::size_t i = huge.body.size() - 4; i < huge.body.size(); ++i) huge.body[i] = 0xFF;
    cases.push_back({"a count of four thousand million", huge});
    cases.push_back({"an empty body", NetworkMessage(MsgWorldUpdate)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetPlayerState().row = 7;
        GetVisibleCells().creatureId[5] = 9;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Dispatch(c.message));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.rfind("[nw_HandleWorldUpdate] Exception: ", 0), 0u) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
        EXPECT_EQ(GetPlayerState().row, 7);
        EXPECT_EQ(GetVisibleCells().creatureId[5], 9);
        EXPECT_FALSE(IsWorldStateReceived());
        EXPECT_TRUE(RecordedCalls().empty());
    }
}
