#include "ui/text_log.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SFML/Graphics/Text.hpp>

#include "platform/kept_for_life.h"
#include "shell/base/clock.h"
#include "shell/base/text_case.h"
#include "world/fonts.h"
#include "world/utf8_text.h"

namespace {
constexpr uint64_t kArrowRepeatDelayMs = 250;
constexpr uint64_t kArrowRepeatMs = 45;
constexpr float kWheelRows = 3;
constexpr uint64_t kEdgeReverseMs = 500;
constexpr float kThumbTravel = 469;
constexpr float kThumbDragRange = 470;
constexpr float kThumbTop = 56;

float MeasureText(const sf::String& text) {
    const sf::Text measured(text, GetWindowFont(), GetWindowFontSize());
    return measured.getLocalBounds().width;
}

TextLogSeams g_seams{MeasureText, NowMs};

struct TextLog {
    std::deque<TextLogLine> lines;
    TextLogRowList rows;
    std::deque<int32_t> rowsPerLine;  // beside lines: how many rows each gave
    bool rowsValid = true;
    TextLogView view;
};
TextLog& Log() {
    static auto& log = KeptForLife<TextLog>();
    return log;
}

// Splits the line into words at white space and wraps them into rows;
// returns how many rows it added. A line of white space gives none.
int32_t WrapLine(const TextLogLine& line, TextLogRowList& rows) {
    const std::size_t before = rows.size();
    std::string row;
    const std::string& text = line.text;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsWhiteSpaceByte(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsWhiteSpaceByte(text[i])) ++i;
        if (i > start) WrapWords(text.substr(start, i - start), line.kind, row, rows);
    }
    if (!row.empty()) rows.push_back(TextLogLine{row, line.kind});
    return static_cast<int32_t>(rows.size() - before);
}

bool PieceFits(const sf::String& codePoints, std::size_t start, std::size_t length) {
    return g_seams.textWidth(codePoints.substring(start, length)) <= kTextLogRowWidth;
}

// How many code points from start make the next piece of a word wider than a
// row: as many as fit, and at least one. A text's width never shrinks as code
// points are added to its end (its bounds only grow), so the piece ends where
// one more code point would pass the row's width, as a walk code point by code
// point finds; here that point is found from a guess (the word's last piece:
// the pieces of one word are much alike) by steps that double away from it
// and then halve between the lengths that fit and do not. A piece like the
// last costs two measures, so a long word costs about twice its length in
// measured code points.
std::size_t LongestFittingPiece(const sf::String& codePoints, std::size_t start, std::size_t guess) {
    const std::size_t left = codePoints.getSize() - start;
    std::size_t fits = 1;            // a piece holds at least one code point, however wide
    std::size_t tooLong = left + 1;  // nothing is longer than the rest of the word
    const auto tryLength = [&](std::size_t length) {
        const bool fit = PieceFits(codePoints, start, length);
        (fit ? fits : tooLong) = length;
        return fit;
    };
    const std::size_t first = std::clamp<std::size_t>(guess, 1, left);
    const bool up = first == 1 || tryLength(first);
    for (std::size_t step = 1; tooLong - fits > 1; step *= 2) {
        const std::size_t probe =
            up ? std::min(fits + step, tooLong - 1) : std::max(tooLong - std::min(step, tooLong), fits + 1);
        if (tryLength(probe) != up) break;
    }
    while (tooLong - fits > 1) tryLength(fits + (tooLong - fits) / 2);
    return fits;
}

void EnsureRows() {
    if (!Log().rowsValid) RewrapTextLog();
}

int32_t ClampTop(int32_t top) { return std::clamp(top, 0, TextLogMaxTop()); }

int32_t Sign(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }
}  // namespace

TextLogSeams& GetTextLogSeams() { return g_seams; }
const std::deque<TextLogLine>& GetTextLogLines() { return Log().lines; }
TextLogView& GetTextLogView() { return Log().view; }

const TextLogRowList& GetTextLogRows() {
    EnsureRows();
    return Log().rows;
}

int32_t TextLogRowCount() { return static_cast<int32_t>(GetTextLogRows().size()); }

int32_t TextLogMaxTop() {
    const int32_t rows = TextLogRowCount();
    return rows > kTextLogVisibleRows ? rows - kTextLogVisibleRows : 0;
}

float TextLogTextWidth(const std::string& text) { return g_seams.textWidth(ToSfString(text)); }

void WrapWords(const std::string& word, TextLogKind kind, std::string& row, TextLogRowList& rows) {
    std::string candidate = row.empty() ? word : row + " " + word;
    if (TextLogTextWidth(candidate) <= kTextLogRowWidth) {
        row = std::move(candidate);
        return;
    }
    if (!row.empty()) rows.push_back(TextLogLine{row, kind});
    const sf::String codePoints = ToSfString(word);
    row.clear();
    if (codePoints.isEmpty()) return;
    std::size_t start = 0;
    std::size_t length = 1;
    for (;;) {
        length = LongestFittingPiece(codePoints, start, length);
        std::string piece = ToUtf8String(codePoints.substring(start, length));
        start += length;
        if (start >= codePoints.getSize()) {
            row = std::move(piece);  // the next words may extend it
            return;
        }
        rows.push_back(TextLogLine{std::move(piece), kind});
    }
}

void RewrapTextLog() {
    TextLog& log = Log();
    log.rows.clear();
    log.rowsPerLine.clear();
    for (const TextLogLine& line : log.lines) log.rowsPerLine.push_back(WrapLine(line, log.rows));
    log.rowsValid = true;
}

void InvalidateTextLogRows() { Log().rowsValid = false; }

void AddTextLogLine(const std::string& text, TextLogKind kind) {
    if (text.empty()) return;
    TextLog& log = Log();
    const int32_t oldTop = log.view.topRow;
    log.lines.push_back(TextLogLine{text, kind});
    if (log.rowsValid) {
        log.rowsPerLine.push_back(WrapLine(log.lines.back(), log.rows));
        while (log.lines.size() > kTextLogMaxLines) {
            log.lines.pop_front();
            log.rows.erase(log.rows.begin(), log.rows.begin() + log.rowsPerLine.front());
            log.rowsPerLine.pop_front();
        }
    } else {
        while (log.lines.size() > kTextLogMaxLines) log.lines.pop_front();
        RewrapTextLog();
    }
    log.view.topRow = log.view.thumbDragging ? ClampTop(oldTop) : TextLogMaxTop();
    log.view.wheelAccumulator = 0;
    log.view.edgeDirection = 0;
}

void ClearTextLog() {
    TextLog& log = Log();
    log.lines.clear();
    log.rows.clear();
    log.rowsPerLine.clear();
    log.rowsValid = true;
    log.view.topRow = 0;
    log.view.wheelAccumulator = 0;
    log.view.edgeDirection = 0;
}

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
        view.wheelAccumulator = 0;
        return;
    }
    const auto n = static_cast<int32_t>(view.wheelAccumulator);
    if (n == 0) return;
    const int32_t newTop = std::clamp(view.topRow + n, 0, maxTop);
    view.wheelAccumulator -= static_cast<float>(n);
    const int32_t oldTop = view.topRow;
    view.topRow = newTop;
    if (newTop != oldTop) {
        if (newTop != 0 && newTop != maxTop) view.edgeDirection = 0;
        return;
    }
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
    const auto moved = static_cast<int32_t>((pointerY - view.thumbStartY) / kThumbDragRange * static_cast<float>(maxTop));
    view.topRow = std::clamp(view.thumbStartTop + moved, 0, maxTop);
}

float TextLogThumbY(float y0) {
    const int32_t maxTop = TextLogMaxTop();
    if (TextLogRowCount() <= kTextLogVisibleRows || maxTop == 0) return y0 + kThumbTop;
    return y0 + kThumbTop + static_cast<float>(Log().view.topRow) / static_cast<float>(maxTop) * kThumbTravel;
}
