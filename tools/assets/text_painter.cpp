#include "text_painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {
// One face for the whole run; the sheets are painted on several threads, so
// each use takes the lock.
std::mutex g_faceMutex;

FT_Face Face() {
    static FT_Library library = nullptr;
    static FT_Face face = [] {
        FT_Face opened = nullptr;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kWordsFace, 0, &opened) != 0) {
            std::fprintf(stderr, "drevin-assets: cannot open the face '%s' (install fonts-dejavu-core)\n", kWordsFace);
            return static_cast<FT_Face>(nullptr);
        }
        return opened;
    }();
    return face;
}

void BlendPixel(Canvas& canvas, int x, int y, Rgba colour, int coverage) {
    if (x < canvas.clipLeft || y < canvas.clipTop || x >= canvas.clipRight || y >= canvas.clipBottom) return;
    uint8_t* p = &canvas.pixels[(size_t(y) * size_t(canvas.width) + size_t(x)) * 4];
    const int a = coverage * colour.a / 255;
    p[0] = uint8_t((colour.r * a + p[0] * (255 - a)) / 255);
    p[1] = uint8_t((colour.g * a + p[1] * (255 - a)) / 255);
    p[2] = uint8_t((colour.b * a + p[2] * (255 - a)) / 255);
    p[3] = uint8_t(std::max<int>(p[3], a));
}

// Which way the text runs: to the right, or up with the tops of its
// letters to the left.
enum class Run : uint8_t { kAcross, kUp };

// Walks the glyphs of the text, from (x, y): the start of its line at the
// top of its capitals; canvas nullptr only measures. Answers the length of
// the line.
int Walk(Canvas* canvas, int x, int y, Run run, const std::string& text, int pixelSize, Rgba colour) {
    std::lock_guard<std::mutex> lock(g_faceMutex);
    FT_Face face = Face();
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return -1;
    // The capitals of the face stand three quarters of the pixel size tall.
    const int baseline = pixelSize * 3 / 4;
    int pen = 0;
    for (unsigned char c : text) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        if (canvas != nullptr)
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    const int coverage = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col];
                    if (coverage == 0) continue;
                    // Along the line, and down from the capitals' top.
                    const int along = pen + g->bitmap_left + int(col);
                    const int down = baseline - g->bitmap_top + int(row);
                    if (run == Run::kAcross) BlendPixel(*canvas, x + along, y + down, colour, coverage);
                    else BlendPixel(*canvas, x + down, y - along, colour, coverage);
                }
        pen += int(g->advance.x >> 6);
    }
    return pen;
}
}  // namespace

int WordsWidth(const std::string& text, int pixelSize) {
    return std::max(0, Walk(nullptr, 0, 0, Run::kAcross, text, pixelSize, {}));
}

bool PaintWords(Canvas& canvas, int x, int y, const std::string& text, int pixelSize, Rgba colour) {
    return Walk(&canvas, x, y, Run::kAcross, text, pixelSize, colour) >= 0;
}

bool PaintWordsUp(Canvas& canvas, int x, int y, const std::string& text, int pixelSize, Rgba colour) {
    return Walk(&canvas, x, y, Run::kUp, text, pixelSize, colour) >= 0;
}

bool PaintWordsCentred(Canvas& canvas, PixelRect box, const std::string& text, int pixelSize, Rgba colour) {
    const int width = WordsWidth(text, pixelSize);
    const int capHeight = pixelSize * 3 / 4;
    return PaintWords(canvas, box.left + (box.width - width) / 2, box.top + (box.height - capHeight) / 2, text,
                      pixelSize, colour);
}
