// The file stems of the image sheets, in load order (TextureSheetId).
#include "world/texture_sheets.h"

namespace {

// Indexed by TextureSheetId, so the order must match the enum entry for entry: "3" stands before
// "1" because SHEET_3 does. A stem left out would shift the later ones and leave a null pointer at
// the end.
constexpr const char* kSheetStems[SHEET_COUNT] = {
    "LoginWindow", "headers", "mainWindows", "equipment", "icons", "cursors", "moons",
    "5000", "5128", "5148", "5173", "5217", "5221", "5224", "5235", "5552",
    "5144", "5180", "7080", "7090", "5184", "5150", "5231", "5233",
    "5500", "5550", "8080", "8082", "8084", "8086", "8088", "8090",
    "5218", "5225", "5227",
    "8094", "8095", "8096", "8097", "8098", "8099", "8100", "8101",
    "3", "1", "2", "4", "5", "6",
    "fx4100", "fx4110", "fx4130", "fx4140", "fx4141", "fx4200", "fx4240", "fx4300",
    "fx4340", "fx4400", "fx4500", "fx4540", "fx4600", "fx4640", "fx4700", "fx4800",
    "fx4900", "fx5000", "fx6501", "fx6503", "fx9800",
    "5182", "5300", "minimapMarkers",
};

}  // namespace

const char* TextureSheetStem(TextureSheetId sheet) {
    // An id out of range gives an empty stem, which TextureSheetPath turns into
    // "assets/Graphics/.png".
    return sheet < SHEET_COUNT ? kSheetStems[sheet] : "";
}

std::string TextureSheetPath(TextureSheetId sheet) {
    return std::string(kGraphicsFolder) + TextureSheetStem(sheet) + ".png";
}

bool IsSheetKeptAtRelease(TextureSheetId sheet) {
    switch (sheet) {
        case SHEET_5224:
        case SHEET_1: case SHEET_2: case SHEET_3: case SHEET_4: case SHEET_5: case SHEET_6:
            return true;
        default:
            return false;
    }
}

// Uploads pass this as keepPixels. For other sheets, GetSheetPixels reads the texture back when it
// finds no copy.
bool IsSheetReadByPixels(TextureSheetId sheet) { return sheet == SHEET_MAIN_WINDOWS; }
