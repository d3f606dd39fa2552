/*
 * Answers questions of place by scanning the world's beings in order, the first match winning, and
 * changes none of them. The keeper lookups share KeeperReaching, given either the player's cell or
 * another. The pointers returned lead into the beings vector, so they hold only until it grows or
 * shrinks.
 */
#include "dev_world.h"

#include <chrono>
#include <cstdlib>

#include "data/screen_geometry.h"
#include "world_map.h"

namespace {
// A service answers a player standing on its keeper's cell or beside it.
constexpr int kServiceReach = 1;

const Being* KeeperReaching(const DevWorld& world, WorldCell at) {
    for (const Being& being : world.beings)
        if (being.service != Service::kNone && CellDistance(being.at, at) <= kServiceReach) return &being;
    return nullptr;
}
}  // namespace

int64_t WorldNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Cells 3 rows and 1 column apart are 3 apart, since a diagonal step counts as one; distance 1
// covers the eight cells around.
int CellDistance(WorldCell a, WorldCell b) { return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col)); }

// With the player at row 100, world row 98 becomes view row 98 - 100 + 13 = 11.
int ScreenCellOf(const DevPlayer& player, WorldCell at) {
    return FindScreenCell(at.row - player.at.row + kViewOffset, at.col - player.at.col + kViewOffset);
}

// Finds dead beings too, unlike BeingAt, so callers that need a living one must check alive.
Being* FindBeing(DevWorld& world, uint16_t creatureId) {
    for (Being& being : world.beings)
        if (being.creatureId == creatureId) return &being;
    return nullptr;
}

Being* BeingAt(DevWorld& world, WorldCell at) {
    for (Being& being : world.beings)
        if (being.alive && being.at == at) return &being;
    return nullptr;
}

bool IsCellFree(DevWorld& world, WorldCell at) {
    return !(at == world.player.at) && BeingAt(world, at) == nullptr && !IsBlockedOnTheMap(at);
}

const Being* KeeperNearby(const DevWorld& world) { return KeeperReaching(world, world.player.at); }

bool WithinKeeperReach(const DevWorld& world, WorldCell at) { return KeeperReaching(world, at) != nullptr; }

Service ServiceNearby(const DevWorld& world) {
    const Being* keeper = KeeperNearby(world);
    return keeper != nullptr ? keeper->service : Service::kNone;
}

bool IsOtherCharacter(const Being& being) { return being.kind == 1 && being.service == Service::kNone; }
