/*
 * Turns tint numbers into colour factors from two constant tables in which a row's position is its
 * number. An index is checked before either table is read, and a refused one yields a
 * default-constructed neutral value. New rows belong at the end, since inserting one would shift
 * every number after it.
 */
#include "data/tint_tables.h"

#include <array>
#include <cstddef>

namespace {
// Index 0 is the plain sprite and never read.
constexpr std::array<SpriteTint, kSpriteTintCount> kSpriteTints = {{
    {{1, 1, 1}, 0.97f},
    {{1.75f, 0, 0}, 0.97f},
    {{0.2f, 1, 1}, 0.97f},
    {{0.5f, 1.75f, 1.75f}, 0.97f},
    {{0, 1, 0}, 0.97f},
    {{1.212f, 1, 0.635f}, 0.97f},
    {{0.2f, 0.2f, 0.2f}, 0.97f},
    {{1.75f, 0.333f, 0}, 0.97f},
    {{0, 1, 0}, 0.97f},
    {{0.5f, 0.5f, 0.5f}, 0.97f},
    {{1.75f, 1.75f, 0}, 0.97f},
    {{2.2f, 1, 1.75f}, 0.97f},
    {{1, 1, 1}, 0.97f},
    {{0.5f, 0.714f, 0.625f}, 0.97f},
    {{0.5f, 2.5f, 1.5f}, 0.97f},
    {{0.714f, 0.643f, 0.286f}, 0.97f},
    {{0.34f, 1, 0.18f}, 0.97f},
    {{0.43f, 0, 1.7f}, 0.97f},
    {{0.702f, 0.68f, 0}, 0.97f},
    {{0.34f, 1, 0.18f}, 0.46f},
}};

constexpr int kTintPresetCount = 32;  // colours 0 to 31
// The size is fixed, so a row left out at the end would silently read as the neutral default
// colour.
constexpr std::array<TintColour, kTintPresetCount> kTintPresets = {{
    {1, 1, 1},
    {0.42f, 1, 1},
    {1, 0, 0},
    {0, 0, 1},
    {1, 0.5f, 0},
    {0.2f, 0.2f, 0.2f},
    {0, 1, 0},
    {1, 0, 1},
    {1, 1, 0},
    {1, 1, 1},  // 9: natural
    {1.7f, 0.85f, 0},
    {1.48f, 1.08f, 0.49f},
    {0.57f, 0.69f, 0.77f},
    {1.37f, 0.41f, 0.68f},
    {1.31f, 0.84f, 0.6f},
    {0.32f, 0.53f, 0.53f},
    {1.22f, 0.44f, 0.52f},
    {1.65f, 0.8f, 0.71f},
    {1.39f, 0.32f, 0.79f},
    {1.08f, 0.58f, 0.79f},
    {1.47f, 1.47f, 1.29f},
    {0, 0.75f, 0.95f},
    {0.85f, 0, 1.7f},
    {0.43f, 0, 1.7f},
    {0.33f, 0, 0.67f},
    {0.6f, 0, 0},
    {0.07f, 0.46f, 0.89f},
    {0.46f, 0.73f, 0.19f},
    {0.71f, 0.95f, 0.23f},
    {0.23f, 0.53f, 0.13f},
    {0.5f, 2.5f, 1.5f},
    {1, 0.8f, 1.4f},
}};
}  // namespace

SpriteTint SpriteTintOf(int32_t index) {
    // Index 19 passes and gives the colour of index 16 with the lower threshold 0.46; index 20 is
    // refused.
    if (index < 1 || index >= kSpriteTintCount) return SpriteTint{};
    return kSpriteTints[static_cast<std::size_t>(index)];
}

// Callers can ask this first and leave the colouring out when the preset would change nothing.
bool HasTintPreset(int32_t colour) { return colour >= 1 && colour < kTintPresetCount && colour != 9; }

TintColour TintPreset(int32_t colour) {
    // Rows 0 and 9 hold (1, 1, 1) anyway; the check matters for indexes outside the table, which
    // would read past its end.
    if (!HasTintPreset(colour)) return TintColour{};
    return kTintPresets[static_cast<std::size_t>(colour)];
}
