/*
 * Answers what the player is facing by comparing map tiles and ground items around the player with
 * fixed tile and item codes. The public tests read the facing from the visible cells, check its
 * range, and then look at the neighbouring map cell or screen cell. The helpers that index the
 * step table rely on that check having been made. Nothing is cached, so each call reflects the
 * current view.
 */
#include "actions/stations.h"

#include <array>
#include <cstddef>

#include "data/tile_defs.h"
#include "state/game_state.h"
#include "world/world_grid.h"

namespace {
constexpr int kFacingCount = 8;
// Row and column steps indexed by facing, so facing 3 is one column up (0, 1). kFacedScreenCells
// uses the same index and must keep the same order: facing 3 is screen cell 72.
const std::array<GridStep, kFacingCount> kFacingSteps = {{
    {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1},
}};
const std::array<int, kFacingCount> kFacedScreenCells = {110, 91, 73, 72, 71, 89, 108, 109};
constexpr uint16_t kFirstAlchemyStation = 1246;
constexpr uint16_t kLastAlchemyStation = 1256;
constexpr uint16_t kFireItemCodes[] = {8, 50};

int Facing() { return GetVisibleCells().facing[static_cast<std::size_t>(kPlayerScreenCell)]; }
bool ValidFacing(int facing) { return facing >= 0 && facing < kFacingCount; }

// The tile at the player's cell plus a step.
uint16_t TileAt(int rowStep, int colStep) {
    const PlayerState& player = GetPlayerState();
    // With the view origin at row 100, a row step of -1 reads map row 112 (100 + 13 - 1).
    return GetWorldTile(player.row + kPlayerCellOffset + rowStep, player.col + kPlayerCellOffset + colStep);
}

// The facing must already be 0 to 7, as it indexes the table unchecked.
uint16_t FacedTile(int facing) {
    const GridStep& step = kFacingSteps[static_cast<std::size_t>(facing)];
    return TileAt(step.row, step.col);
}

bool IsFireItem(uint16_t code) {
    for (uint16_t fire : kFireItemCodes)
        if (code == fire) return true;
    return false;
}

bool ForgeAt(int facing) {
    if (FacedTile(facing) == 738) return true;
    const bool faces23 = facing == 2 || facing == 3;
    // A forge two cells wide is faced from either half, but only once.
    if (TileAt(0, 1) == 644 && faces23) return true;
    // The last condition matters for facing 4: with 644 at both (0, 1) and (1, 1), the nearer cell
    // belongs to facings 2 and 3, and this line does not match.
    if (TileAt(1, 1) == 644 && (facing == 3 || facing == 4) && TileAt(0, 1) != 644) return true;
    if (TileAt(-1, 1) == 645 && facing == 2) return true;
    // Facing 2 with 645 at (-1, 1) has returned above, so the last condition decides facing 3: it
    // matches here unless 645 is also at (-1, 1).
    if (TileAt(0, 1) == 645 && faces23 && TileAt(-1, 1) != 645) return true;
    if (TileAt(1, -1) == 1180 && facing == 6) return true;
    const uint16_t below = TileAt(1, 0);
    if ((below == 1180 || below == 1181) && facing == 5) return true;
    if (TileAt(1, 1) == 1181 && facing == 4) return true;
    return false;
}
}  // namespace

bool FacingStep(int facing, GridStep& step) {
    if (!ValidFacing(facing)) return false;
    step = kFacingSteps[static_cast<std::size_t>(facing)];
    return true;
}

int FacedScreenCell(int facing) {
    return ValidFacing(facing) ? kFacedScreenCells[static_cast<std::size_t>(facing)] : -1;
}

bool IsFacingAlchemyStation() {
    // In the bank the facing does not matter, not even one out of range.
    if (GetPlayerState().proximity.inBank) return true;
    const int facing = Facing();
    if (!ValidFacing(facing)) return false;
    const uint16_t tile = FacedTile(facing);
    return tile >= kFirstAlchemyStation && tile <= kLastAlchemyStation;
}

bool IsFacingWater() {
    const int facing = Facing();
    if (!ValidFacing(facing)) return false;
    return GetTileDef(FacedTile(facing)).water != 0;
}

bool IsFacingForge() {
    const int facing = Facing();
    return ValidFacing(facing) && ForgeAt(facing);
}

bool IsFacingFire() {
    const int facing = Facing();
    if (!ValidFacing(facing)) return false;
    const VisibleCellTable& cells = GetVisibleCells();
    if (IsFireItem(cells.groundItem[static_cast<std::size_t>(kPlayerScreenCell)])) return true;
    // FacedScreenCell gives -1 for a bad facing, which would become a huge index; the range check
    // above rules that out.
    if (IsFireItem(cells.groundItem[static_cast<std::size_t>(FacedScreenCell(facing))])) return true;
    // A forge counts as a fire too, so cooking works wherever blacksmithing finds its forge.
    if (ForgeAt(facing)) return true;
    if (TileAt(0, 1) == 683 && facing == 3) return true;
    const uint16_t below = TileAt(1, 0);
    if ((below == 692 || below == 784) && facing == 5) return true;
    const uint16_t faced = FacedTile(facing);
    return faced == 933 || faced == 972 || faced == 983;
}

bool IsAtMasterForgingSpot() {
    // These are view origin values: the player's own cell is then row 1290 or 1291, column 1916.
    const PlayerState& player = GetPlayerState();
    return (player.row == 1277 || player.row == 1278) && player.col == 1903;
}
