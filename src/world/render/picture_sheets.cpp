/*
 * Turns numbers from table records into texture sheets, and terrain classes into colours. The
 * first three lookups are fixed and answer an unlisted value with a default, so their callers get
 * no sign of a miss; SheetOfNumber instead searches a list made from the sheets' file stems and
 * reports a miss through its return value.
 */
#include "world/render/picture_sheets.h"

#include "data/tile_defs.h"

#include <string>
#include <utility>
#include <vector>

uint32_t TerrainClassColour(int32_t terrainClass) {
    static constexpr uint32_t kColours[kTerrainClassCount] = {
        0xFF1EB4, 0x444444, 0x996600, 0xFF0000, 0x007F00, 0x000000, 0xFF0000, 0xFFFFFF, 0xCCCC99, 0x66CCCC,
        0x7F7F7F, 0xD7B98C, 0x00FF00, 0x464628, 0xB0B0B0, 0x0A9600, 0xDC9191, 0xB9A514, 0x825032, 0x463C32,
    };
    if (terrainClass < 0 || terrainClass >= kTerrainClassCount) return kColours[0];
    return kColours[terrainClass];
}

TextureSheetId TileSheetFor(int32_t sheetNumber, bool inSwapRegion) {
    switch (sheetNumber) {
        case 5000: return SHEET_5000;
        case 5148: return inSwapRegion ? SHEET_5224 : SHEET_5148;
        case 5150: return SHEET_5150;
        case 5173: return SHEET_5173;
        case 5217: return SHEET_5217;
        case 5221: return inSwapRegion ? SHEET_5224 : SHEET_5221;
        case 5235: return SHEET_5235;
        case 5552: return SHEET_5552;
        default: return SHEET_5128;
    }
}

TextureSheetId GroundItemSheet(int code) {
    if (code == 236) return SHEET_8082;
    if (code == 237) return SHEET_8084;
    // The offset needs the eight sheets from SHEET_8094 on to stand one after another in the enum:
    // code 244 gives SHEET_8094 + 3.
    if (code >= 241 && code <= 248) return static_cast<TextureSheetId>(SHEET_8094 + (code - 241));
    return SHEET_5182;
}

bool SheetOfNumber(uint32_t number, TextureSheetId& sheet) {
    // Built once: the numbered sheets by their number.
    static const std::vector<std::pair<uint32_t, TextureSheetId>> numbered = [] {
        std::vector<std::pair<uint32_t, TextureSheetId>> list;
        for (int i = 0; i < SHEET_COUNT; ++i) {
            const std::string stem = TextureSheetStem(TextureSheetId(i));
            // A stem that is empty or has a non-digit is left out, so std::stoul, which throws on
            // text without a number, gets digits only.
            if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) continue;
            list.emplace_back(static_cast<uint32_t>(std::stoul(stem)), TextureSheetId(i));
        }
        return list;
    }();
    for (const auto& [n, id] : numbered)
        if (n == number) {
            // The first match wins, and sheet is written here alone, so a miss leaves the caller's
            // value as it was.
            sheet = id;
            return true;
        }
    return false;
}
