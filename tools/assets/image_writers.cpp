/*
 * Composes each sheet or emblem in a fresh canvas, saves it as a PNG under the root, and on
 * failure prints the path and returns false.
 */
#include "asset_writers.h"
#include "sheet_plans.h"
#include "sheet_words.h"
#include "world/guild_emblems.h"

#include <cstdio>

bool WriteTextureSheet(const std::string& root, int sheetIndex, const std::vector<TablePicture>& pictures) {
    // The index goes straight into the plan table and must be in range; the file name comes from
    // the plan's own sheet value.
    const SheetPlan& plan = kSheetPlans[sheetIndex];
    const SheetSize size = SizeOfSheet(plan, pictures);
    Canvas canvas(size.width, size.height);
    // Hues spread around the colour wheel so that neighbouring sheets differ.
    const int hue = sheetIndex * 137;
    // Order matters: the plan's optional painter lays the background, table pictures cover it, and
    // words go on top.
    if (plan.paint) plan.paint(canvas, hue);
    PaintTablePictures(canvas, pictures, hue);
    PaintSheetWords(canvas, plan.sheet);
    const std::string path = root + "/" + TextureSheetPath(plan.sheet);
    if (WritePng(canvas, path)) return true;
    std::fprintf(stderr, "drevin-assets: cannot write '%s'\n", path.c_str());
    return false;
}

bool WriteGuildEmblem(const std::string& root, int emblem) {
    // A 64 x 64 shield in the emblem's own colour with its number.
    Canvas canvas(64, 64);
    const Rgba colour = HueColour(emblem * 53);
    for (int y = 4; y < 60; ++y) {
        // Straight sides down to row 35, then a taper: the half width is 13 at row 48 and 2 at row
        // 59.
        const int half = y < 36 ? 26 : 26 - (y - 36) * 26 / 24;
        for (int x = 32 - half; x < 32 + half; ++x) canvas.Set(x, y, colour);
    }
    OutlineRect(canvas, {0, 0, 64, 64}, Darker(colour));
    DrawNumber(canvas, 22, 20, emblem, 2);
    const std::string path = root + "/" + GuildEmblemPath(emblem);
    if (WritePng(canvas, path)) return true;
    std::fprintf(stderr, "drevin-assets: cannot write '%s'\n", path.c_str());
    return false;
}
