#include "movement.h"

#include <algorithm>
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
constexpr int kWanderGapMinMs = 1500;
constexpr int kWanderGapMaxMs = 4000;
constexpr int kLastCell = 2999 - kViewOffset;

int Sign(int v) { return (v > 0) - (v < 0); }

bool Place(DevPlayer& p, int row, int col) {
    const WorldCell to{std::clamp(row, kViewOffset, kLastCell), std::clamp(col, kViewOffset, kLastCell)};
    if (to == p.at) return false;
    p.at = to;
    return true;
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
    return Place(world.player, world.player.at.row + kSteps[code].row, world.player.at.col + kSteps[code].col);
}

void WalkPlayerTo(DevWorld& world, WorldCell to) {
    world.player.walking = true;
    world.player.walkTo = to;
    world.player.nextWalkStepMs = 0;
}

bool AdvanceMovement(DevWorld& world, int64_t nowMs) {
    bool changed = false;
    DevPlayer& p = world.player;
    if (p.walking && nowMs >= p.nextWalkStepMs) {
        p.nextWalkStepMs = nowMs + kWalkStepMs;
        const bool moved = Place(p, p.at.row + Sign(p.walkTo.row - p.at.row), p.at.col + Sign(p.walkTo.col - p.at.col));
        p.walking = moved && !(p.at == p.walkTo);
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
        if ((dRow == 0 && dCol == 0) || CellDistance(to, b.home) > b.wander || to == p.at ||
            BeingAt(world, to) != nullptr)
            continue;
        b.at = to;
        b.facing = FacingOf(dRow, dCol);
        if (b.kind == 2 || b.kind == 99) b.facing = uint8_t(b.facing + 10);
        b.stepDirection = uint8_t((dRow + 1) * 3 + (dCol + 1));
        changed = true;
    }
    return changed;
}
