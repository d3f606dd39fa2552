#pragma once
// Where the player stands, for the ambient zones and the music regions.
#include <cstdint>
#include <vector>

#include "state/audio_lists.h"

struct WorldCell {
    int64_t row = 0;
    int64_t col = 0;
    friend bool operator==(const WorldCell&, const WorldCell&) = default;
};

// The player's own cell: the view origin of the latest world update plus 13
// on both axes.
WorldCell PlayerWorldCell();
bool ZoneRectContains(const ZoneRect& rect, WorldCell cell);
// False for an empty list.
bool AnyZoneRectContains(const std::vector<ZoneRect>& rects, WorldCell cell);
