// The revision of every building the last world update listed, so that the
// client asks the server only about buildings that changed. Main thread only.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kBuildingIdCount = 150;

// Per building id 0 to 149: 0 when the building was not in the latest list,
// else its revision + 1 (revisions 254 and 255 both read 255).
using IdRevisionTable = std::array<uint8_t, kBuildingIdCount>;

// One element of the world update's building list.
struct BuildingRevision {
    uint8_t buildingId = 0;
    uint8_t unused = 0;
    uint8_t revision = 0;
};

IdRevisionTable& GetIdRevisionTable();
void ClearIdRevisions();
