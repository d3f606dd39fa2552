// The two colour tables of the colorize pass: the sprite tints by tint index
// (ground items and creature species) and the colour presets of worn items and
// hair. Both are read through bounded accessors: an index the tables do not
// hold reads as the neutral tint (1, 1, 1).
#pragma once

#include <cstdint>

struct TintColour {
    float r = 1;
    float g = 1;
    float b = 1;
    friend bool operator==(const TintColour&, const TintColour&) = default;
};

inline constexpr float kDefaultSkipThreshold = 0.97f;

// A tint with the luma from which pixels keep their own colour.
struct SpriteTint {
    TintColour colour;
    float skipThreshold = kDefaultSkipThreshold;
    friend bool operator==(const SpriteTint&, const SpriteTint&) = default;
};

inline constexpr int kSpriteTintCount = 20;  // indexes 1 to 19; 0 = plain

// Tint index 1 to 19 of DrawSprite; any other index gives (1, 1, 1) with the
// threshold 0.97.
SpriteTint SpriteTintOf(int32_t index);

// True for the colour presets that change a picture: 1 to 31 except 9, which
// like 0 means the item's natural colour.
bool HasTintPreset(int32_t colour);
// The colour preset of a worn item or of hair; 0, 9 and any index not in the
// table give (1, 1, 1).
TintColour TintPreset(int32_t colour);
