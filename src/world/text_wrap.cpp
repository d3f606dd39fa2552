#include "world/text_wrap.h"

#include <algorithm>

#include "shell/base/text_case.h"
#include "shell/base/utf8_text.h"
#include "world/text_span.h"
#include "world/utf8_text.h"

namespace {
// The rows so far and the one being built, with its measure.
struct Wrapping {
    GlyphTable& table;
    float width;
    std::size_t mostRows;
    WrappedRows out;
    std::string row;
    TextSpan span;
};

void Measure(Wrapping& w, TextSpan& span, uint32_t codePoint) {
    ExtendTextSpan(w.table, span, codePoint);
    ++w.out.measured;
}

bool Fits(const Wrapping& w, const TextSpan& span) { return TextSpanWidth(span) <= w.width; }

// Ends a row; false, with `more` set, when the rows are full.
bool PushRow(Wrapping& w, std::string row) {
    if (w.out.rows.size() >= w.mostRows) {
        w.out.more = true;
        return false;
    }
    w.out.rows.push_back(std::move(row));
    return true;
}

// Appends the word to the open row, ending the row first when the word does
// not fit; a word wider than a row is broken between code points, each piece
// as the window library's strings give it back. False once the rows are full.
bool WrapWord(Wrapping& w, std::string_view word) {
    TextSpan candidate = w.row.empty() ? StartTextSpan(w.table) : w.span;
    if (!w.row.empty()) Measure(w, candidate, U' ');
    // A text only grows wider as code points are added to its end.
    bool fits = true;
    for (std::size_t i = 0; i < word.size() && fits;) {
        Measure(w, candidate, DecodeUtf8At(word, i));
        fits = Fits(w, candidate);
    }
    if (fits) {
        if (!w.row.empty()) w.row += ' ';
        w.row += word;
        w.span = candidate;
        return true;
    }
    if (!w.row.empty() && !PushRow(w, std::move(w.row))) return false;
    std::string piece;
    TextSpan span = StartTextSpan(w.table);
    for (std::size_t i = 0; i < word.size();) {
        const uint32_t c = DecodeUtf8At(word, i);
        TextSpan longer = span;
        Measure(w, longer, c);
        if (!piece.empty() && !Fits(w, longer)) {
            if (!PushRow(w, std::move(piece))) return false;
            piece.clear();
            longer = StartTextSpan(w.table);
            Measure(w, longer, c);
        }
        span = longer;
        piece += EncodeUtf8(c);
    }
    w.row = std::move(piece);  // the next words may extend it
    w.span = span;
    return true;
}

// The longest start of the row that fits the width with "..." after it, its
// blanks before the dots dropped, and the dots.
std::string WithEllipsis(GlyphTable& table, std::string_view row, float width) {
    TextSpan span = StartTextSpan(table);
    std::size_t kept = 0;
    for (std::size_t i = 0;;) {
        TextSpan ended = span;
        for (int dot = 0; dot < 3; ++dot) ExtendTextSpan(table, ended, U'.');
        if (TextSpanWidth(ended) > width) break;
        kept = i;
        if (i >= row.size()) break;
        ExtendTextSpan(table, span, DecodeUtf8At(row, i));
    }
    while (kept > 0 && row[kept - 1] == ' ') --kept;
    return std::string(row.substr(0, kept)) + "...";
}
}  // namespace

WrappedRows WrapTextRows(GlyphTable& table, std::string_view text, float width, std::size_t mostRows) {
    Wrapping w{table, width, mostRows, {}, {}, {}};
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsWhiteSpaceByte(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsWhiteSpaceByte(text[i])) ++i;
        if (i > start && !WrapWord(w, text.substr(start, i - start))) return std::move(w.out);
    }
    if (!w.row.empty()) PushRow(w, std::move(w.row));
    return std::move(w.out);
}

std::vector<std::string> LinesInBox(GlyphTable& table, std::string_view text, float width, float height) {
    if (text.find('\n') == std::string_view::npos && MeasureText(table, text).width <= width)
        return {std::string(text)};
    const float spacing = table.lineSpacing;
    const std::size_t rows = spacing > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(height / spacing)) : 1;
    WrappedRows wrapped = WrapTextRows(table, text, width, rows);
    if (wrapped.more && !wrapped.rows.empty())
        wrapped.rows.back() = WithEllipsis(table, wrapped.rows.back(), width);
    return std::move(wrapped.rows);
}
