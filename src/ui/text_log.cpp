/*
 * Stores the log's lines, wraps them into rows and moves the view over those rows. Adding a line
 * wraps it at once and evicts old lines together with their rows. After a font change,
 * InvalidateTextLogRows starts a second set of rows that ContinueTextLogRewrap fills call by call
 * while the old set stays readable, then swaps in. Arrows, wheel and thumb all change the same
 * topRow, which they keep between 0 and TextLogMaxTop.
 */
#include "ui/text_log.h"

#include <algorithm>
#include <cmath>

#include "platform/kept_for_life.h"
#include "shell/base/clock.h"
#include "world/fonts.h"
#include "world/text_span.h"
#include "world/text_wrap.h"

namespace {
constexpr uint64_t kArrowRepeatDelayMs = 250;
constexpr uint64_t kArrowRepeatMs = 45;
constexpr float kWheelRows = 3;
constexpr uint64_t kEdgeReverseMs = 500;
constexpr float kThumbTravel = 469;
constexpr float kThumbDragRange = 470;
constexpr float kThumbTop = 56;

GlyphTable& WindowFontGlyphs() { return FontGlyphTable(GetWindowFont(), GetWindowFontSize(), false); }

TextLogSeams g_seams{WindowFontGlyphs, NowMs};

struct TextLog {
    std::deque<TextLogLine> lines;
    TextLogRowList rows;
    // Holds one count per line, and the counts add up to the size of rows; eviction relies on
    // both.
    std::deque<int32_t> rowsPerLine;  // beside lines: how many rows each gave
    // A rewrap after a font change, spread over the frames: the rows of the
    // lines before nextLine in the new font, which become the rows once
    // every line is wrapped.
    bool rewrapping = false;
    TextLogRowList newRows;
    std::deque<int32_t> newRowsPerLine;
    // Lines before this index already have their rows in newRows, so it equals the size of
    // newRowsPerLine.
    std::size_t nextLine = 0;
    int64_t measured = 0;  // code points measured, ever
    TextLogView view;
};
TextLog& Log() {
    static auto& log = KeptForLife<TextLog>();
    return log;
}

// Wraps the line into rows; returns how many rows it added. A line of white
// space gives none.
int32_t WrapLine(GlyphTable& table, const TextLogLine& line, TextLogRowList& rows) {
    WrappedRows wrapped = WrapTextRows(table, line.text, kTextLogRowWidth);
    Log().measured += wrapped.measured;
    for (std::string& row : wrapped.rows) rows.push_back(TextLogLine{std::move(row), line.kind});
    // Moving the strings out leaves the vector's length unchanged, so the count still holds.
    return static_cast<int32_t>(wrapped.rows.size());
}

// Removes the oldest line's rows. rowsPerLine must not be empty; a count of 0 erases no rows but
// still drops its entry.
void DropFrontRows(TextLogRowList& rows, std::deque<int32_t>& rowsPerLine) {
    rows.erase(rows.begin(), rows.begin() + rowsPerLine.front());
    rowsPerLine.pop_front();
}

// Also called after the new rows were moved out, where the clear brings the moved-from lists back
// to a known empty state.
void EndRewrap(TextLog& log) {
    log.rewrapping = false;
    log.newRows.clear();
    log.newRowsPerLine.clear();
    log.nextLine = 0;
}

int32_t ClampTop(int32_t top) { return std::clamp(top, 0, TextLogMaxTop()); }

int32_t Sign(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }
}  // namespace

TextLogSeams& GetTextLogSeams() { return g_seams; }
const std::deque<TextLogLine>& GetTextLogLines() { return Log().lines; }
TextLogView& GetTextLogView() { return Log().view; }
const TextLogRowList& GetTextLogRows() { return Log().rows; }

int32_t TextLogRowCount() { return static_cast<int32_t>(Log().rows.size()); }

// 45 rows give 5, so the last page shows rows 5 to 44.
int32_t TextLogMaxTop() {
    const int32_t rows = TextLogRowCount();
    return rows > kTextLogVisibleRows ? rows - kTextLogVisibleRows : 0;
}

float TextLogTextWidth(const std::string& text) { return MeasureText(g_seams.glyphs(), text).width; }

void RewrapTextLog() {
    TextLog& log = Log();
    GlyphTable& table = g_seams.glyphs();
    log.rows.clear();
    log.rowsPerLine.clear();
    for (const TextLogLine& line : log.lines) log.rowsPerLine.push_back(WrapLine(table, line, log.rows));
    EndRewrap(log);
}

// A rewrap already under way starts over at the first line, since its rows so far were measured in
// the earlier font.
void InvalidateTextLogRows() {
    TextLog& log = Log();
    EndRewrap(log);
    log.rewrapping = true;
}

bool IsTextLogRewrapping() { return Log().rewrapping; }

int64_t ContinueTextLogRewrap() {
    TextLog& log = Log();
    if (!log.rewrapping) return 0;
    GlyphTable& table = g_seams.glyphs();
    const int64_t before = log.measured;
    // The budget is checked before each line, so a line is never split between calls and the last
    // one may overshoot: at 65000 measured, a line of 1000 is still wrapped.
    while (log.nextLine < log.lines.size() && log.measured - before < kTextLogRewrapShare) {
        log.newRowsPerLine.push_back(WrapLine(table, log.lines[log.nextLine], log.newRows));
        ++log.nextLine;
    }
    // An empty log gets here at once, so its rewrap ends in the first call.
    if (log.nextLine == log.lines.size()) {
        log.rows = std::move(log.newRows);
        log.rowsPerLine = std::move(log.newRowsPerLine);
        EndRewrap(log);
    }
    return log.measured - before;
}

int64_t TextLogMeasuredCodePoints() { return Log().measured; }

void AddTextLogLine(const std::string& text, TextLogKind kind) {
    if (text.empty()) return;
    TextLog& log = Log();
    const int32_t oldTop = log.view.topRow;
    log.lines.push_back(TextLogLine{text, kind});
    // During a rewrap the line is wrapped in the new font into the rows
    // shown meanwhile; the rewrap reaches it in its turn.
    log.rowsPerLine.push_back(WrapLine(g_seams.glyphs(), log.lines.back(), log.rows));
    while (log.lines.size() > kTextLogMaxLines) {
        log.lines.pop_front();
        DropFrontRows(log.rows, log.rowsPerLine);
        // The evicted line has new rows only if the rewrap has passed it. The index then drops by
        // one, from 10 to 9 say, to keep pointing at the same line.
        if (log.rewrapping && log.nextLine > 0) {
            DropFrontRows(log.newRows, log.newRowsPerLine);
            --log.nextLine;
        }
    }
    // A held thumb keeps its row, clamped because eviction may have shortened the list.
    log.view.topRow = log.view.thumbDragging ? ClampTop(oldTop) : TextLogMaxTop();
    log.view.wheelAccumulator = 0;
    log.view.edgeDirection = 0;
}

void ClearTextLog() {
    TextLog& log = Log();
    log.lines.clear();
    log.rows.clear();
    log.rowsPerLine.clear();
    // Without this, a running rewrap would later bring back rows of the cleared lines.
    EndRewrap(log);
    log.view.topRow = 0;
    log.view.wheelAccumulator = 0;
    log.view.edgeDirection = 0;
}

// Moves one row at once and notes the time from which RepeatTextLogArrow counts.
void PressTextLogArrow(int32_t direction) {
    TextLogView& view = Log().view;
    view.topRow = ClampTop(view.topRow + direction);
    view.upHeld = direction < 0;
    view.downHeld = direction > 0;
    view.arrowSteps = 0;
    view.arrowPressMs = g_seams.nowMs();
}

void RepeatTextLogArrow() {
    TextLogView& view = Log().view;
    if (!view.upHeld && !view.downHeld) return;
    // Whole milliseconds: the same steps as seconds, without rounding at the boundaries.
    const uint64_t elapsed = g_seams.nowMs() - view.arrowPressMs;
    if (elapsed < kArrowRepeatDelayMs) return;
    // Steps are counted from the press, not per call, so the speed doesn't depend on the frame
    // rate. At 340 ms the total is 2; if 1 was already done, the view moves one more row.
    const auto steps = static_cast<int32_t>((elapsed - kArrowRepeatDelayMs) / kArrowRepeatMs);
    if (steps <= view.arrowSteps) return;
    const int32_t moved = steps - view.arrowSteps;
    view.topRow = ClampTop(view.topRow + (view.upHeld ? -moved : moved));
    view.arrowSteps = steps;
}

void ScrollTextLogWheel(float delta) {
    TextLogView& view = Log().view;
    const int32_t maxTop = TextLogMaxTop();
    if (maxTop == 0 || delta == 0) {
        view.wheelAccumulator = 0;
        return;
    }
    view.wheelAccumulator -= kWheelRows * delta;  // forward scrolls towards older rows
    const int32_t s = Sign(view.wheelAccumulator);
    if (s == 0) return;
    const uint64_t now = g_seams.nowMs();
    // A small movement back just after pushing against an end is a wobble.
    if (view.edgeDirection != 0 && s == -view.edgeDirection && now - view.edgeMs <= kEdgeReverseMs &&
        std::fabs(delta) < 1) {
        // Example: after a push against the bottom, a delta of 0.3 within 500 ms makes the
        // accumulator -0.9 and is dropped.
        view.wheelAccumulator = 0;
        return;
    }
    // The cast cuts towards zero and the rest is kept for the next event: a delta of 0.5 gives
    // -1.5, which moves one row up and leaves -0.5.
    const auto n = static_cast<int32_t>(view.wheelAccumulator);
    if (n == 0) return;
    const int32_t newTop = std::clamp(view.topRow + n, 0, maxTop);
    view.wheelAccumulator -= static_cast<float>(n);
    const int32_t oldTop = view.topRow;
    view.topRow = newTop;
    if (newTop != oldTop) {
        // Only a move that ends between the two ends forgets the last push; landing on an end
        // leaves it as it was.
        if (newTop != 0 && newTop != maxTop) view.edgeDirection = 0;
        return;
    }
    // The view couldn't move, so this is a push against an end. The leftover is dropped so that
    // scrolling back starts from zero.
    if ((oldTop == 0 && n < 0) || (oldTop == maxTop && n > 0)) {
        view.edgeDirection = n > 0 ? 1 : -1;
        view.edgeMs = now;
        view.wheelAccumulator = 0;
    }
}

void DragTextLogThumb(float pointerY) {
    TextLogView& view = Log().view;
    const int32_t maxTop = TextLogMaxTop();
    if (!view.thumbDragging || maxTop <= 0) return;
    // Measured from where the drag began, so rounding doesn't add up over many moves. With a
    // maxTop of 100, 235 units down is 50 rows.
    const auto moved = static_cast<int32_t>((pointerY - view.thumbStartY) / kThumbDragRange * static_cast<float>(maxTop));
    view.topRow = std::clamp(view.thumbStartTop + moved, 0, maxTop);
}

float TextLogThumbY(float y0) {
    const int32_t maxTop = TextLogMaxTop();
    if (TextLogRowCount() <= kTextLogVisibleRows || maxTop == 0) return y0 + kThumbTop;
    // Row 50 of a maxTop of 100 puts the thumb at y0 + 56 + 234.5. The early return above avoids a
    // division by zero.
    return y0 + kThumbTop + static_cast<float>(Log().view.topRow) / static_cast<float>(maxTop) * kThumbTravel;
}
