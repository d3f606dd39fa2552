#include "movement.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "loopback/player_moves.h"

namespace {
struct Delta {
    int row;
    int col;
};
// Step codes 1 to 8 in the client's numbering.
constexpr Delta kSteps[9] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr int64_t kWalkStepMs = 280;
// How many steps' time a walk waits for its way to clear.
constexpr int kMostWalkWaits = 10;
constexpr int kWanderGapMinMs = 1500;
constexpr int kWanderGapMaxMs = 4000;
constexpr int kLastCell = 2999 - kViewOffset;

int Sign(int v) { return (v > 0) - (v < 0); }

// The player onto the cell, when it lies on the map and is free.
bool Place(DevWorld& world, int row, int col) {
    const WorldCell to{std::clamp(row, kViewOffset, kLastCell), std::clamp(col, kViewOffset, kLastCell)};
    if (to == world.player.at || !IsCellFree(world, to)) return false;
    world.player.at = to;
    return true;
}

// A walk's next step: straight at its cell, else one that turns aside by an
// eighth (a diagonal's two straight halves, a straight step's two
// diagonals) and still ends nearer the cell: fewer steps from it, or as
// many and fewer cells along the axes. No step undoes that, so a walk never
// goes round in circles.
bool StepTowards(DevWorld& world, WorldCell to) {
    const WorldCell at = world.player.at;
    const int dRow = Sign(to.row - at.row), dCol = Sign(to.col - at.col);
    Delta tries[3] = {{dRow, dCol}, {dRow, 0}, {0, dCol}};
    if (dRow == 0) tries[1] = {1, dCol}, tries[2] = {-1, dCol};
    if (dCol == 0) tries[1] = {dRow, 1}, tries[2] = {dRow, -1};
    const auto along = [to](WorldCell c) { return std::abs(to.row - c.row) + std::abs(to.col - c.col); };
    const auto nearer = [&](Delta d) {
        const WorldCell next{at.row + d.row, at.col + d.col};
        const int steps = CellDistance(next, to), before = CellDistance(at, to);
        return steps < before || (steps == before && along(next) < along(at));
    };
    for (const Delta d : tries)
        if ((d.row != 0 || d.col != 0) && nearer(d) && Place(world, at.row + d.row, at.col + d.col)) return true;
    return false;
}

// The facing (0 to 7) of a step, the way the figures' pictures turn.
uint8_t FacingOf(int dRow, int dCol) {
    static constexpr uint8_t kFacing[3][3] = {{4, 3, 2}, {5, 4, 1}, {6, 7, 0}};
    return kFacing[dRow + 1][dCol + 1];
}

std::mt19937& Dice() {
    static std::mt19937 dice(20261224u);
    return dice;
}
}  // namespace

bool StepPlayer(DevWorld& world, int code) {
    if (code < 1 || code > 8) return false;
    world.player.walking = false;
    return Place(world, world.player.at.row + kSteps[code].row, world.player.at.col + kSteps[code].col);
}

void WalkPlayerTo(DevWorld& world, WorldCell to) {
    world.player.walking = !(to == world.player.at);
    world.player.walkTo = to;
    world.player.nextWalkStepMs = 0;
    world.player.walkWaits = 0;
}

bool AdvanceMovement(DevWorld& world, int64_t nowMs) {
    bool changed = false;
    DevPlayer& p = world.player;
    if (p.walking && nowMs >= p.nextWalkStepMs) {
        p.nextWalkStepMs = nowMs + kWalkStepMs;
        const bool moved = StepTowards(world, p.walkTo);
        p.walkWaits = moved ? 0 : p.walkWaits + 1;
        p.walking = !(p.at == p.walkTo) && p.walkWaits < kMostWalkWaits;
        changed = changed || moved;
    }
    for (Being& b : world.beings) {
        if (!b.alive) continue;
        if (b.stepDirection != 4 && nowMs >= b.nextMoveMs - kWanderGapMinMs / 2) {
            b.stepDirection = 4;  // the step is over: standing on the new cell
            changed = true;
        }
        // A beast being fought stands its ground.
        if (b.wander == 0 || nowMs < b.nextMoveMs || b.creatureId == p.attackTarget) continue;
        std::uniform_int_distribution<int> delta(-1, 1), gap(kWanderGapMinMs, kWanderGapMaxMs);
        b.nextMoveMs = nowMs + gap(Dice());
        const int dRow = delta(Dice()), dCol = delta(Dice());
        const WorldCell to{b.at.row + dRow, b.at.col + dCol};
        if ((dRow == 0 && dCol == 0) || CellDistance(to, b.home) > b.wander || !IsCellFree(world, to) ||
            WithinKeeperReach(world, to))
            continue;
        b.at = to;
        b.facing = FacingOf(dRow, dCol);
        if (b.kind == 2 || b.kind == 99) b.facing = uint8_t(b.facing + 10);
        b.stepDirection = uint8_t((dRow + 1) * 3 + (dCol + 1));
        changed = true;
    }
    return changed;
}
