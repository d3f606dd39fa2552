#include "world/render/bubble_text.h"

#include "world/text_span.h"
#include "world/utf8_text.h"

namespace {
constexpr float kViewSize = kGameAreaSize;
// The pen positions around the text's middle that can come into view.
constexpr float kReach = 2 * kViewSize;

// The lines the game area can show below a bubble's first one, which lies
// inside it.
int32_t MostLines(const GlyphTable& table) {
    return table.lineSpacing > 0 ? static_cast<int32_t>(kViewSize / table.lineSpacing) + 2 : 1;
}

// The text up to the line break that would begin a line the game area
// cannot show, as one piece.
BubbleTextPiece LinesThatShow(std::string_view utf8, int32_t mostLines) {
    int32_t lines = 1;
    std::size_t end = 0;
    for (std::size_t codePoints = 0; end < utf8.size() && codePoints < kMostBubblePieceCodePoints; ++codePoints) {
        std::size_t next = end;
        if (DecodeUtf8At(utf8, next) == U'\n' && ++lines > mostLines) break;
        end = next;
    }
    return {0, static_cast<uint32_t>(end), 0, 0};
}

// Of each line that can show, the code points whose pen lies in [low, high].
std::vector<BubbleTextPiece> PiecesWithin(GlyphTable& table, std::string_view utf8, int32_t mostLines, float low,
                                          float high) {
    std::vector<BubbleTextPiece> pieces;
    TextSpan span = StartTextSpan(table);
    int32_t line = 0;
    float lineY = 0;  // as the text object moves down a line
    bool open = false, lineHasPiece = false;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const uint32_t c = DecodeUtf8At(utf8, i);
        const float at = ExtendTextSpan(table, span, c);
        if (c == U'\n') {
            open = false;
            lineHasPiece = false;
            lineY += table.lineSpacing;
            if (++line >= mostLines) break;
            continue;
        }
        if (open && (at > high || codePoints == kMostBubblePieceCodePoints)) open = false;
        if (open) {
            pieces.back().bytes = static_cast<uint32_t>(i - pieces.back().start);
            ++codePoints;
        } else if (!lineHasPiece && at >= low && at <= high) {
            pieces.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(i - start), at, lineY});
            open = true;
            lineHasPiece = true;
            codePoints = 1;
        }
    }
    return pieces;
}
}  // namespace

BubbleTextMeasure MeasureBubbleText(GlyphTable& table, std::string_view utf8) {
    BubbleTextMeasure measure;
    measure.measured = true;
    measure.width = MeasureText(table, utf8).width;
    const int32_t mostLines = MostLines(table);
    if (measure.width <= kMostKeptInsideBubbleWidth) {
        measure.pieces.push_back(LinesThatShow(utf8, mostLines));
        return measure;
    }
    const float middle = measure.width / 2;
    measure.pieces = PiecesWithin(table, utf8, mostLines, middle - kReach, middle + kReach);
    return measure;
}
