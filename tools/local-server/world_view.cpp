/*
 * Builds the world update from the development world as it stands at the moment of the call. It
 * starts from the sample record, replaces the statistics and creatures, and adds what lies within
 * the player's view, turning world cells into screen cells through ScreenCellOf.
 * SendableWorldUpdate wraps this for updates that are really sent, as it also resets the time and
 * the changed flag in the world.
 */
#include "world_view.h"

#include "data/screen_geometry.h"
#include "ground.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "state/item_list_rules.h"
#include "town.h"

namespace {
constexpr uint16_t kNoTarget = 255;
constexpr uint8_t kStanding = 4;

// The appearance words 0 to 6 of worn items, by the equipment slot each
// shows: weapon, head, torso, legs, shield, feet, arms.
constexpr int kWornSlotOfWord[7] = {1, 2, 3, 4, 5, 6, 7};

// The screen cell is passed in because a Being knows only its world cell; the caller must have
// checked that it is in view.
CreatureRecord RecordOf(const Being& b, uint16_t cell) {
    CreatureRecord c;
    c.cell = cell;
    c.creatureKey = b.creatureKey;
    c.creatureId = b.creatureId;
    c.kind = b.kind;
    c.facing = b.facing;
    c.stepDirection = b.stepDirection;
    c.hp = b.hp;
    c.maxHp = b.maxHp;
    c.npcRole = b.npcRole;
    c.itemWord0 = b.worn[0];
    c.itemWord1 = b.worn[1];
    c.itemWord2 = b.worn[2];
    c.itemWord3 = b.worn[3];
    c.itemWord4 = b.worn[4];
    c.itemWord5 = b.worn[5];
    c.itemWord6 = b.worn[6];
    return c;
}

// The player is dressed as a temporary Being so that RecordOf fills the record for both. Equipment
// slots hold pack rows, not item ids: if equipment[3] names an item row, that row's item id
// becomes worn[2], the torso word. A slot without an item row leaves its word as Being sets it.
CreatureRecord PlayerRecord(const DevPlayer& p) {
    Being self;
    self.creatureId = kPlayerCreatureId;
    self.creatureKey = kPlayerCreatureKey;
    self.kind = 1;
    self.facing = 4;
    for (int word = 0; word < 7; ++word) {
        const uint16_t row = p.equipment[size_t(kWornSlotOfWord[word])];
        if (IsItemRow(row)) self.worn[size_t(word)] = p.pack[row].itemId;
    }
    CreatureRecord c = RecordOf(self, kPlayerScreenCell);
    c.stepDirection = kStanding;
    c.lookA = p.attackTarget != 0 ? 2 : 0;  // the fighting stance while attacking
    return c;
}
}  // namespace

NetworkMessage WorldUpdateFor(DevWorld& world) {
    DevPlayer& p = world.player;
    WorldUpdateRecord u = SampleWorldRecord(uint16_t(p.at.row - kViewOffset), uint16_t(p.at.col - kViewOffset));
    // strength, dexterity, intelligence, their trends, max special points,
    // max magic, three potion strains, value A, magic, value B, level,
    // class, special points
    const PlayerStatistics& s = p.statistics;
    u.stats = {s.strength,  s.dexterity, s.intelligence, s.strengthTrend, s.dexterityTrend, s.intelligenceTrend,
               s.maxSpecialPoints, s.maxMagic, 0, 0, 0, 7, s.magic, 3, s.level, p.classId, s.specialPoints};
    u.food = 4200;
    // The sample's own creatures are dropped; the player's record goes in first, then the beings
    // in view.
    u.creatures.clear();
    u.creatures.push_back(PlayerRecord(p));
    // Stays at no target unless the attacked being is alive and in view below; the player's
    // fighting stance depends on attackTarget alone.
    u.targetCell = kNoTarget;
    for (const Being& b : world.beings) {
        if (!b.alive) continue;
        const int cell = ScreenCellOf(p, b.at);
        // A negative cell is out of view. The player's own cell is skipped too, so a being
        // standing there is not sent beside the player's record.
        if (cell < 0 || cell == kPlayerScreenCell) continue;
        u.creatures.push_back(RecordOf(b, uint16_t(cell)));
        if (b.creatureId == p.attackTarget) {
            u.isAttacking = true;
            u.targetCell = uint16_t(cell);
        }
    }
    for (const GroundPile& pile : world.piles) {
        const int cell = ScreenCellOf(p, pile.at);
        const uint16_t code = PileGroundCode(pile);
        // A pile whose code is 0 is left out even when its cell is in view.
        if (cell >= 0 && code != 0) u.groundItems.push_back({uint16_t(cell), code});
    }
    switch (ServiceNearby(world)) {
        case Service::kShop: u.proximity.inShop = true; break;
        case Service::kBank: u.proximity.inBank = true; break;
        case Service::kRingsTrader:
        // Both traders share one flag; AnswerTraderOffer in trade.cpp tells them apart when the
        // client asks for the offer.
        case Service::kForeteller: u.proximity.atSpecialTrader = true; break;
        case Service::kNone: break;
    }
    u.buildingRevisions = {{kHouseBuildingId, 0, 1}};
    u.pets = {{9, 3, 5, false, true}, {13, 0, 0, true, false}};  // a wolf on guard, a sheep in the stable
    return WriteWorldUpdate(u);
}

// Call this for an update that goes out, and WorldUpdateFor for one that should leave the time and
// the changed flag as they are.
NetworkMessage SendableWorldUpdate(DevWorld& world) {
    world.lastUpdateMs = WorldNowMs();
    world.changed = false;
    return WorldUpdateFor(world);
}
