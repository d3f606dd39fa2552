#pragma once
// What of a speech bubble's text the game area can show, found once for a
// text, font and size. A bubble is one line of text over its speaker, kept
// inside the game area unless it is wider than the game area: then it stays
// centred on its speaker, who stands at most a cell and a step outside the
// game area, so of the text only what lies within twice the game area's
// width of its middle can come into view. Lines after a line break go on
// below, and those below the game area's bottom cannot. Main thread only.
#include <string_view>

#include "data/screen_geometry.h"
#include "state/speech_bubbles.h"
#include "world/glyph_table.h"

// The text of a bubble not wider than this (its box 4 more) is kept inside
// the game area.
inline constexpr float kMostKeptInsideBubbleWidth = kGameAreaSize - 8;
// A piece keeps at most this many code points: it bounds the drawing of a
// text of glyphs that take no room.
inline constexpr std::size_t kMostBubblePieceCodePoints = 1024;

// The text's width (as the text object's bounds) and its pieces: the whole
// text, up to the lines that reach below the game area, for a bubble kept
// inside; for a wider one, of each line that can show, the run of code
// points standing within twice the game area's width of the text's middle.
BubbleTextMeasure MeasureBubbleText(GlyphTable& table, std::string_view utf8);
