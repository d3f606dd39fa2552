/*
 * Simulates a small flame as a grid of coloured cells and turns it into point vertices. Drawing
 * starts by choosing a rectangle and a set of modes from the effect type and the target's
 * geometry; a changed size or mode rebuilds the grid and warms it up. The grid is then stepped to
 * the slot's current frame, which shifts cells upward, ages them and puts newborns at the base,
 * and finally the cells are blended and emitted. All lasting state sits in the slot, so stepping
 * and drawing must see the same grid size and cell array.
 */
#include "world/render/effect_flame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {
constexpr int32_t kMostFlameSteps = 8;
// Colours are worked out on a 16-bit scale and reach 8 bits per channel when drawn, by dividing by
// 256.
constexpr int32_t kChannelMax = 65535;
constexpr int32_t kDimChannel = 5000;  // channels at or below it are not shown

struct FlameShape {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t lifeMode;
    int32_t colourStyle;
    int32_t neighbourMode;
    int32_t fadeFrames;
    float warmupFraction;
};

// Places the flame relative to the target. The minimum sizes keep both sides at 8 or more even for
// an empty target, which the grid checks and the modulo by the width in DrawFireEffect rely on.
// Type 90 has no case of its own and takes the default.
FlameShape ShapeFor(uint8_t type, const EffectRect& g) {
    const int32_t w0 = std::max(g.w, 8), h0 = std::max(g.h, 8);
    switch (type) {
        case 96: return {g.x - 8, g.y - 16, w0 + 16, h0 + 22, 1, 0, 1, 52, 0.16f};
        case 97: return {g.x + w0 / 4, g.y + h0 / 8, std::max(w0 / 2, 8), std::max(h0 * 3 / 4, 12), 0, 0, 1, 32, 0.12f};
        // Colour style -1 matches no case in AgeFlameCell, so it gets the even half-strength tint.
        case 146: return {g.x, g.y - 30, w0, h0 + 24, 0, -1, 1, 34, 0.14f};
        default: return {g.x + 16, g.y - 2, std::max(w0 - 30, 8), std::max(h0 - 30, 8), 1, 2, 2, 36, 0.18f};
    }
}

int32_t RoundDown(double v) { return static_cast<int32_t>(std::floor(v)); }
int32_t RoundHalfUp(double v) { return RoundDown(v + 0.5); }

// Stepping and drawing index the cells without bounds checks, so the array size must match the
// stored width and height exactly.
bool GridReady(const EffectSlot& slot) {
    return slot.gridWidth > 1 && slot.gridHeight > 1 &&
           slot.flameCells.size() == static_cast<std::size_t>(slot.gridWidth) * static_cast<std::size_t>(slot.gridHeight);
}

// Used both for the number of warm-up steps and for the height at which the reveal starts, so the
// two stay in agreement.
int32_t WarmupRows(const EffectSlot& slot) {
    return RoundHalfUp(static_cast<double>(slot.gridHeight) * static_cast<double>(slot.warmupFraction));
}

bool IsLive(const FlameCell& cell) { return cell.age < cell.life; }

int32_t NextMod(uint32_t& s, uint32_t m) { return static_cast<int32_t>(NextEffectNumber(s) % m); }

// Picks a whole percentage of full scale from least to least + spread - 1: spread 11 and least 90
// give 90 to 100 percent.
int32_t BaseChannel(uint32_t& s, uint32_t spread, int32_t least) {
    return RoundDown(static_cast<double>(NextMod(s, spread) + least) * kChannelMax / 100 + 0.5);
}
}  // namespace

bool IsFlameEffect(uint8_t t) { return t == 90 || t == 96 || t == 97 || t == 146; }

std::pair<int32_t, int32_t> FlameLifeRange(int32_t j, int32_t w, int32_t h, int32_t lifeMode) {
    int32_t lo = h / 2;
    int32_t hi = h - 1 > h / 2 ? h - 1 : h / 2;
    // Scales the full range, h/2 to h-1, by v/scale, which runs from 0 at the edge to 1. With
    // lifeMode 0 and w = h = 40, column 10 gives 100/400 = 0.25, hence lives of 5 to 10.
    const auto fromShape = [&](double v, double scale) {
        const double t = v / std::max(scale, 1.0);
        lo = RoundHalfUp(h * 0.5 * t);
        hi = RoundHalfUp((h - 1) * t);
    };
    const double ww = static_cast<double>(w) * w;
    if (lifeMode == 0) {
        const double v = j < w / 2 ? static_cast<double>(j) * j : static_cast<double>(w - j) * (w - j);
        fromShape(v, ww * 0.25);
    } else if (lifeMode == 1) {
        // Mode 1 shortens lives only in the outer eighth on each side, giving a flat-topped flame
        // instead of mode 0's single central peak.
        const int32_t o = RoundHalfUp(w * 0.125);
        if (j < o) {
            fromShape(static_cast<double>(j) * j, ww / 64);
        } else if (j <= w - o) {
            lo = RoundHalfUp(h * 0.5);
            hi = h - 1;
        } else {
            fromShape(static_cast<double>(w - j) * (w - j), ww / 64);
        }
    }
    // Column 0 scales to a life of 0 and is raised to 1 here. The upper bound for hi is at least
    // lo, because std::clamp requires ordered bounds.
    lo = std::clamp(lo, 1, std::max(h - 1, 1));
    hi = std::clamp(hi, lo, std::max(lo, h - 1));
    return {lo, hi};
}

void AgeFlameCell(FlameCell& cell, int32_t colourStyle) {
    if (cell.life <= 0 || cell.life - cell.age < 0) {
        cell.shownRed = cell.shownGreen = cell.shownBlue = 0;
        return;
    }
    // The remaining share of life, 1 at birth and 0 when age reaches life, dims all three channels
    // together; the style then tints them.
    const double c = static_cast<double>(cell.life - cell.age) / cell.life;
    double r = 0, g = 0, b = 0;
    switch (colourStyle) {
        case 0:
            r = cell.baseRed * c * 1.5;
            g = cell.baseGreen * c / 1.5;
            b = cell.baseBlue * c / 3;
            break;
        case 2:
            r = cell.baseRed * c / 1.9;
            g = cell.baseGreen * c / 1.5;
            b = cell.baseBlue * c * 1.5;
            break;
        default:
            r = cell.baseRed * c * 0.5;
            g = cell.baseGreen * c * 0.5;
            b = cell.baseBlue * c * 0.5;
            break;
    }
    // The cap is needed because a factor of 1.5 can push a bright base channel past full scale.
    const auto shown = [](double v) {
        const int32_t x = std::min(RoundHalfUp(v), kChannelMax);
        return x < kDimChannel ? 0 : x;
    };
    cell.shownRed = shown(r);
    cell.shownGreen = shown(g);
    cell.shownBlue = shown(b);
}

void StepFlameGrid(EffectSlot& slot, uint32_t& s) {
    if (!GridReady(slot)) return;
    const int32_t w = slot.gridWidth, h = slot.gridHeight;
    const auto cellAt = [&](int32_t row, int32_t col) -> FlameCell& {
        return slot.flameCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)];
    };
    // Columns go in pairs; with an odd width the last column is never stepped.
    for (int32_t pair = 0; pair < w - 1; pair += 2) {
        for (int32_t j = pair; j <= pair + 1; ++j) {
            const int32_t l = std::max(w / 2, 1);
            const int32_t m = std::abs(j - l);
            // The base follows a circular arc of radius w/2, low in the middle and high at the
            // sides. With w = h = 40, column 0 has t = 0 and base row 20, while column 20 has t =
            // 20 and base row 1. Rows below the base are never written.
            const double t = std::sqrt(std::max(static_cast<double>(l) * l - static_cast<double>(m) * m, 0.0));
            const int32_t g = std::max(RoundHalfUp(std::max(h / 2, 1) - t), 1);
            const int32_t base = std::min(g, h / 2);
            // Runs from the top row down so that each cell is copied before it is overwritten;
            // going upward would smear one cell over the whole column.
            for (int32_t c = h - 1; c > base; --c) {
                FlameCell& cell = cellAt(c, j);
                cell = cellAt(c - 1, j);
                ++cell.age;
                AgeFlameCell(cell, slot.colourStyle);
            }
            const auto [lo, hi] = FlameLifeRange(j, w, h, slot.lifeMode);
            FlameCell& born = cellAt(base, j);
            // Both ends of the life range can occur. The order of the draws here and below is part
            // of the result: changing it gives a different flame for the same seed.
            born.life = std::min(lo, hi) + NextMod(s, static_cast<uint32_t>(std::abs(hi - lo) + 1));
            born.age = 0;
            born.baseRed = BaseChannel(s, 11, 90);
            born.baseGreen = BaseChannel(s, 21, 80);
            born.baseBlue = BaseChannel(s, 51, 50);
            // A newborn is black until its first ageing on the next step, yet it is live and so
            // darkens the average of its neighbours.
            born.shownRed = born.shownGreen = born.shownBlue = 0;
            born.column = j;
            born.row = base;
        }
    }
}

void DrawFlameGrid(EffectShapes& out, const EffectSlot& slot, int16_t slotNumber) {
    if (!GridReady(slot)) return;
    const int32_t w = slot.gridWidth, h = slot.gridHeight;
    const int32_t fadeRows = std::max(h / 10, 2);
    int32_t visible = h;
    const int32_t since = std::max(slot.frame - slot.flameStartFrame, 0);
    const bool fading = slot.fadeFrames > 0 && since < slot.fadeFrames;
    // After a rebuild the flame is revealed upward along a smoothstep curve. With h = 50, 6
    // warm-up rows and half of fadeFrames elapsed, the curve gives 0.5, so visible = 0.5 * 44 + 6
    // = 28.
    if (fading) {
        const double e = static_cast<double>(since) / slot.fadeFrames;
        const int32_t least = std::max(WarmupRows(slot), 2);
        visible = std::clamp(RoundHalfUp((3 - 2 * e) * e * e * (h - least) + least), 1, h);
    }
    const auto cellAt = [&](int32_t row, int32_t col) -> const FlameCell& {
        return slot.flameCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)];
    };
    // Pairs are row offset, then column offset. The first four stay in the same column and are all
    // that mode 2 uses, so the table's order matters.
    static constexpr int kWide[][2] = {{-1, 0}, {1, 0}, {-2, 0}, {2, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    const int neighbours = slot.neighbourMode == 2 ? 4 : 10;

    bool begun = false;
    for (int32_t d = 0; d < h && d <= visible; ++d) {
        for (int32_t k = 0; k + 1 < w; ++k) {
            const FlameCell& cell = cellAt(d, k);
            if (!IsLive(cell) || (cell.shownRed == 0 && cell.shownGreen == 0 && cell.shownBlue == 0)) continue;
            int64_t sr = cell.shownRed, sg = cell.shownGreen, sb = cell.shownBlue;
            int64_t count = 1;
            for (int n = 0; n < neighbours; ++n) {
                const int32_t row = d + kWide[n][0], col = k + kWide[n][1];
                if (row < 0 || row >= h || col < 0 || col >= w) continue;
                const FlameCell& near = cellAt(row, col);
                // Dead neighbours are left out of the count too, so they don't darken the flame's
                // edge.
                if (!IsLive(near)) continue;
                sr += near.shownRed;
                sg += near.shownGreen;
                sb += near.shownBlue;
                ++count;
            }
            const int64_t r = sr / count, g = sg / count, b = sb / count;
            if (r <= kDimChannel && g <= kDimChannel && b <= kDimChannel) continue;
            // 196605 is three full channels. Brightness sets alpha between 60 and 255; an average
            // of one third of full scale gives 125.
            const double weight = std::clamp(static_cast<double>(r + g + b) / 196605, 0.0, 1.0);
            int32_t alpha = std::clamp(RoundHalfUp(weight * 195 + 60), 0, 255);
            // Softens the top of the reveal: with visible = 28 and fadeRows = 5, row 24 keeps its
            // full alpha and row 28 gets a fifth of it.
            if (fading && d > visible - fadeRows) {
                const double fade =
                    std::clamp(static_cast<double>(std::max(visible - d, 0) + 1) / fadeRows, 0.15, 1.0);
                alpha = std::clamp(RoundHalfUp(alpha * fade), 0, 255);
            }
            // The shape is begun at the first visible point, so a flame with nothing to show adds
            // no empty shape.
            if (!begun) {
                BeginEffectShape(out, EffectPiece::kFlame, sf::Points, true, slotNumber);
                begun = true;
            }
            // Points sit on pixel centres so that each lights exactly its pixel.
            AddShapeVertex(out, static_cast<float>(slot.flameX + k) + 0.5f, static_cast<float>(slot.flameY + h - d) + 0.5f,
                           sf::Color(static_cast<uint8_t>(std::min<int64_t>(r / 256, 255)),
                                     static_cast<uint8_t>(std::min<int64_t>(g / 256, 255)),
                                     static_cast<uint8_t>(std::min<int64_t>(b / 256, 255)), static_cast<uint8_t>(alpha)));
        }
    }
}

void DrawFireEffect(EffectShapes& out, const EffectDrawRequest& request, EffectSlot& slot) {
    const FlameShape shape = ShapeFor(request.effectType, request.targetGeometry);
    // Position is not compared, so a moving target keeps its burning grid.
    const bool same = slot.flameBuilt && slot.gridWidth == shape.width && slot.gridHeight == shape.height &&
                      slot.lifeMode == shape.lifeMode && slot.colourStyle == shape.colourStyle &&
                      slot.neighbourMode == shape.neighbourMode;
    slot.flameX = shape.x;
    slot.flameY = shape.y;
    if (!same) {
        slot.gridWidth = shape.width;
        slot.gridHeight = shape.height;
        slot.lifeMode = shape.lifeMode;
        slot.colourStyle = shape.colourStyle;
        slot.neighbourMode = shape.neighbourMode;
        slot.fadeFrames = shape.fadeFrames;
        slot.warmupFraction = shape.warmupFraction;
        // Setting both frames to the current one restarts the reveal and leaves no further steps
        // to run in this call after the warm-up.
        slot.flameLastFrame = slot.flameStartFrame = slot.frame;
        slot.flameBuilt = true;
        slot.flameCells.assign(static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height), FlameCell{});
        for (std::size_t i = 0; i < slot.flameCells.size(); ++i)
            slot.flameCells[i].column = static_cast<int32_t>(i % static_cast<std::size_t>(shape.width));
        uint32_t s = slot.seed ^ 2654435769u;
        const int32_t warmup = std::max(WarmupRows(slot), 1);
        for (int32_t i = 0; i < warmup; ++i) StepFlameGrid(slot, s);
    }
    int32_t steps = slot.frame - slot.flameLastFrame;
    // A negative gap means the frame counter went back. From frame 100 to 103 runs 3 steps, to 120
    // just one, and a repeated frame none.
    if (steps < 0 || steps > kMostFlameSteps) steps = 1;
    // The random state is derived afresh from frame, slot and seed rather than stored; the
    // unsigned casts make the products wrap instead of overflowing.
    uint32_t s = (static_cast<uint32_t>(slot.frame) * 1103515245u + static_cast<uint32_t>(request.slot) * 12345u) ^ slot.seed;
    for (int32_t i = 0; i < steps; ++i) StepFlameGrid(slot, s);
    slot.flameLastFrame = slot.frame;
    DrawFlameGrid(out, slot, static_cast<int16_t>(request.slot));
}
