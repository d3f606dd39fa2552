/*
 * Works out the player's world cell and tests it against zone rectangles, whose corners may come
 * in either order.
 */
#include "audio/zone_rects.h"

#include <algorithm>

#include "state/game_state.h"

namespace {
constexpr int64_t kViewOriginToPlayer = 13;

// Bounds included, given in either order.
bool Between(int64_t value, int32_t a, int32_t b) { return value >= std::min(a, b) && value <= std::max(a, b); }
}  // namespace

WorldCell PlayerWorldCell() {
    const PlayerState& player = GetPlayerState();
    // An origin row of 100 puts the player on row 113. The 64-bit constant widens the sum, so it
    // does not overflow at the int32 limit.
    return WorldCell{player.row + kViewOriginToPlayer, player.col + kViewOriginToPlayer};
}

bool ZoneRectContains(const ZoneRect& rect, WorldCell cell) {
    return Between(cell.col, rect.colA, rect.colB) && Between(cell.row, rect.rowA, rect.rowB);
}

bool AnyZoneRectContains(const std::vector<ZoneRect>& rects, WorldCell cell) {
    return std::any_of(rects.begin(), rects.end(), [&](const ZoneRect& rect) { return ZoneRectContains(rect, cell); });
}
