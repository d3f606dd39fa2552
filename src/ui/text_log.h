#pragma once
// The text log: the 500 newest lines the game screen wrote to the player
// (speech, system lines, alerts), kept for the whole run and emptied only at
// logout, and their rows wrapped to at most 211 pixels of the window font.
// A new line wraps only itself and the rows of evicted lines are dropped.
// The widths come from the window font's glyph table (world/glyph_table.h),
// so a line costs time in proportion to its length; after the font or its
// size changed, the lines are wrapped again over the frames the window
// draws, a share each, and the rows shown change to the new ones at once
// when all are done. The scroll position that the text log window shows
// lives here too, since a new line moves it to the newest rows. Main thread
// only.
#include <cstdint>
#include <deque>
#include <string>

#include "world/glyph_table.h"

inline constexpr std::size_t kTextLogMaxLines = 500;
inline constexpr float kTextLogRowWidth = 211;
inline constexpr int32_t kTextLogVisibleRows = 40;

// 0 speech, 1 system, 2 alert; any other value is drawn like speech.
using TextLogKind = int32_t;

struct TextLogLine {
    std::string text;
    TextLogKind kind = 0;
    friend bool operator==(const TextLogLine&, const TextLogLine&) = default;
};
using TextLogRowList = std::deque<TextLogLine>;

const std::deque<TextLogLine>& GetTextLogLines();
// The wrapped rows of every line, oldest first, each with its line's kind.
// During a rewrap: the rows from before it, with the lines added since.
const TextLogRowList& GetTextLogRows();
int32_t TextLogRowCount();

// What the window shows and how the player is scrolling it.
struct TextLogView {
    int32_t topRow = 0;  // first row shown
    bool upHeld = false;
    bool downHeld = false;
    bool thumbDragging = false;
    float thumbStartY = 0;      // pointer y when the thumb drag began
    int32_t thumbStartTop = 0;  // topRow then
    uint64_t arrowPressMs = 0;
    int32_t arrowSteps = 0;        // repeat steps done since the press
    float wheelAccumulator = 0;    // wheel movement in rows not yet applied
    int32_t edgeDirection = 0;     // the end the wheel last pushed against: 1, -1 or 0
    uint64_t edgeMs = 0;
};
TextLogView& GetTextLogView();
// rows - 40 when there are more than 40 rows, else 0.
int32_t TextLogMaxTop();

// Adds a line (an empty text is ignored), evicting the oldest beyond 500;
// the view goes to the newest rows unless the thumb is held.
void AddTextLogLine(const std::string& text, TextLogKind kind);
// Lines and rows emptied, the view back at the top (logout).
void ClearTextLog();
// The window font or its size changed: every line is wrapped again, a share
// at each ContinueTextLogRewrap.
void InvalidateTextLogRows();
// What one frame wraps of a rewrap: lines until about this many code points
// are measured (a whole line at least, whatever its length).
inline constexpr int64_t kTextLogRewrapShare = 65536;
// One frame's share of the rewrap (the window's drawing calls it each
// frame); the rows become the new ones with the last line. Returns the code
// points measured.
int64_t ContinueTextLogRewrap();
bool IsTextLogRewrapping();
// Every line wrapped again at once.
void RewrapTextLog();
// Code points measured for the rows since the start: the wrapping's work.
int64_t TextLogMeasuredCodePoints();

// Width of the text in the window font at the window text size.
float TextLogTextWidth(const std::string& text);

// The view scrolled by one arrow press (-1 up, 1 down), and the held arrow's
// repeat: after 0.25 s one row per 45 ms.
void PressTextLogArrow(int32_t direction);
void RepeatTextLogArrow();
// Vertical wheel movement d (positive away from the player: towards older
// rows), 3 rows per unit.
void ScrollTextLogWheel(float delta);
// The thumb dragged to pointer y; 470 units cover the whole range.
void DragTextLogThumb(float pointerY);
// The thumb's top for a window body starting at y0.
float TextLogThumbY(float y0);

// How the text log measures text and reads the clock; tests put a
// fixed-width measure and a stepped clock in place.
struct TextLogSeams {
    // The window font at the window text size.
    GlyphTable& (*glyphs)();
    uint64_t (*nowMs)();
};
TextLogSeams& GetTextLogSeams();
