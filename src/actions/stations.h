// Whether the player faces a crafting station. The player stands on map cell
// (row + 13, col + 13) and faces the neighbour named by the facing (0 to 7) of
// screen cell 90; any other facing value faces nothing.
#pragma once

#include <cstdint>

// The player stands on map cell (row + 13, col + 13) of the view origin.
inline constexpr int kPlayerCellOffset = 13;

struct GridStep {
    int row = 0;
    int col = 0;
};

// The step and screen cell a facing names; false for a facing outside 0 to 7.
bool FacingStep(int facing, GridStep& step);
int FacedScreenCell(int facing);  // -1 outside 0 to 7

bool IsFacingAlchemyStation();
bool IsFacingWater();
bool IsFacingForge();
bool IsFacingFire();
// The view origin is the master forging spot: row 1277 or 1278, column 1903.
bool IsAtMasterForgingSpot();
