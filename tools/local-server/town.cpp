#include "town.h"

#include "state/item_list_rules.h"

namespace {
// The keepers stand two cells from the start, each on a side of its own,
// so that the start cell is near none of them; each greets the player who
// comes within reach with what it offers.
struct Keeper {
    uint16_t id;
    const char* name;
    Service service;
    int dRow, dCol;
    uint16_t robe;
    const char* greeting;
};
constexpr Keeper kKeepers[] = {
    {300, "Shop Keeper", Service::kShop, -3, -2, 24,  // Brown Robe
     "Welcome! Action > Buy shows my wares. Action > Sell shows what I pay for yours."},
    {301, "Banker", Service::kBank, -3, 2, 25,  // Black Robe
     "Your account is in good hands. View > Bank Account shows it."},
    {302, "Old Rings Trader", Service::kRingsTrader, 3, 2, 22,  // Red Robe
     "Bring me a broken ring and I give you a whole one. Action > Trade."},
    {303, "Foreteller", Service::kForeteller, 3, -2, 23,  // Blue Robe
     "For a few coins I foretell how your skills will grow. Action > Trade."},
};

struct Beast {
    uint16_t id;
    const char* name;
    uint16_t species;
    int dRow, dCol;
    uint16_t hp;
    std::vector<std::pair<uint16_t, uint16_t>> loot;
};

Being Person(uint16_t id, const char* name, uint16_t kind, WorldCell at, uint64_t key) {
    Being b;
    b.creatureId = id;
    b.creatureKey = key;
    b.name = name;
    b.kind = kind;
    b.home = b.at = at;
    return b;
}

void PlaceItem(DevWorld& world, WorldCell at, uint16_t itemId, uint16_t count) {
    GroundPile pile;
    pile.at = at;
    pile.items[1] = ItemSlot{itemId, count, 1};
    world.piles.push_back(pile);
}
}  // namespace

WorldCell HouseCell(WorldCell start) { return {start.row - 6, start.col + 3}; }

void PopulateTown(DevWorld& world, WorldCell start) {
    // The first wandering steps come a little after the start, one being at
    // a time.
    constexpr int64_t kFirstStepMs = 3000;
    constexpr int64_t kStaggerMs = 700;
    const auto near = [start](int dRow, int dCol) { return WorldCell{start.row + dRow, start.col + dCol}; };
    for (const Keeper& k : kKeepers) {
        // Sent as characters, whose name labels show the names the server
        // gives: a humanoid's label shows its role only ("Human").
        Being keeper = Person(k.id, k.name, 1, near(k.dRow, k.dCol), 3000 + k.id);
        keeper.service = k.service;
        keeper.greeting = k.greeting;
        keeper.worn[2] = k.robe;
        keeper.facing = 4;  // towards the player
        world.beings.push_back(keeper);
    }
    // A humanoid of the guard's role, which its label names ("Guard").
    Being guard = Person(310, "Town Guard", 2, near(0, -5), 3310);
    guard.npcRole = 2;
    guard.wander = 2;
    world.beings.push_back(guard);

    // Another character, who answers whispers and joins a party.
    Being mira = Person(kMiraId, "Mira", 1, near(2, -3), 2002);
    mira.worn[2] = 21;  // Light Blue Robe
    mira.worn[0] = 33;  // Stave
    mira.facing = 6;
    mira.wander = 1;
    mira.level = 7;
    world.beings.push_back(mira);

    // Beasts at the edges of the town, in view from the start; each leaves
    // a corpse with loot.
    const Beast beasts[] = {
        {400, "Wolf", 9, 5, 1, 60, {{0, 12}, {261, 2}}},          // gold, 2 Steaks
        {401, "Giant Rat", 22, -4, -8, 30, {{0, 4}, {260, 1}}},   // gold, a Trout
        {402, "Sheep", 13, 2, -8, 40, {{0, 2}, {256, 1}}},        // gold, a Loaf of Bread
    };
    for (const Beast& b : beasts) {
        Being beast;
        beast.creatureId = b.id;
        beast.creatureKey = 4000 + b.id;
        beast.name = b.name;
        beast.kind = b.species;
        beast.home = beast.at = near(b.dRow, b.dCol);
        beast.wander = 3;
        beast.hp = beast.maxHp = b.hp;
        beast.level = 2;
        beast.loot = b.loot;
        world.beings.push_back(beast);
    }
    int64_t firstStep = WorldNowMs() + kFirstStepMs;
    for (Being& being : world.beings) being.nextMoveMs = firstStep += kStaggerMs;

    // Things on the ground: a pouch of gold on the start cell, a pair of
    // boots and logs a few steps away, on open ground: a pile where the map
    // has a wall lies hidden under it.
    GroundPile pouch;
    pouch.at = start;
    WriteGoldSlot(pouch.items[0], 25);
    pouch.items[1] = ItemSlot{268, 2, 1};  // 2 Apple Pies
    world.piles.push_back(pouch);
    PlaceItem(world, near(2, 0), 69, 100);  // Pair of Brown Boots
    PlaceItem(world, near(-1, -2), 258, 5);  // 5 Logs
}
