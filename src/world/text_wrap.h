#pragma once
// A UTF-8 text laid into rows of a width, measured from a font's glyph table
// (text_span.h): split into words at white space, each row as many words as
// fit joined by one blank, a word wider than a row broken between code
// points. The text log wraps its lines with it; a box that shows a text of
// any length (the login and creation screens' messages) keeps only the rows
// it has room for. Main thread only.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "world/glyph_table.h"

struct WrappedRows {
    std::vector<std::string> rows;
    bool more = false;     // the text goes on past the last row kept
    int64_t measured = 0;  // code points measured: the wrap's work
};

inline constexpr std::size_t kEveryRow = std::numeric_limits<std::size_t>::max();

// The text's rows at the width; the wrap stops where a row after mostRows
// would begin, so a text longer than its place costs only what it keeps. A
// text of white space gives none.
WrappedRows WrapTextRows(GlyphTable& table, std::string_view utf8, float width, std::size_t mostRows = kEveryRow);

// The lines of a text as a box of width x height shows it: the text itself
// when it is one line no wider than the box; otherwise its rows at the
// box's width, as many as the box holds at the table's line spacing (one at
// least), the last of them ending in "..." when the text goes on past it
// (cut back first, whole code points and the blanks before the dots, until
// it fits with them).
std::vector<std::string> LinesInBox(GlyphTable& table, std::string_view utf8, float width, float height);
