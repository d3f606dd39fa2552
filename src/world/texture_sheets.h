#pragma once
// The image sheets of "assets/Graphics/", one texture each, loaded once at
// start-up in a fixed order and kept for the whole run. A sheet that did not
// load stays an empty 0 x 0 texture, which draws as nothing.
//
// The sheets are decoded on all cores at once during the load; each becomes
// a texture on the main thread, which owns the graphics context: when it is
// first asked for, or earlier, one a frame, through UploadNextTextureSheet.
// So the window opens without waiting for every texture, and every sheet is
// a texture before anything draws from it or reads its size. Main thread
// only.
#include <cstdint>
#include <string>

namespace sf {
class Image;
class Texture;
}  // namespace sf

// The sheets in load order. A sheet's file is its stem followed by ".png".
enum TextureSheetId : uint8_t {
    SHEET_LOGIN_WINDOW,
    SHEET_HEADERS,
    SHEET_MAIN_WINDOWS,
    SHEET_EQUIPMENT,
    SHEET_ICONS,
    SHEET_CURSORS,
    SHEET_MOONS,
    // Tile sheets of the world grid.
    SHEET_5000, SHEET_5128, SHEET_5148, SHEET_5173, SHEET_5217, SHEET_5221, SHEET_5224,
    SHEET_5235, SHEET_5552,
    // Creatures and characters.
    SHEET_5144, SHEET_5180, SHEET_7080, SHEET_7090, SHEET_5184, SHEET_5150, SHEET_5231,
    SHEET_5233, SHEET_5500, SHEET_5550, SHEET_8080, SHEET_8082, SHEET_8084, SHEET_8086,
    SHEET_8088, SHEET_8090, SHEET_5218, SHEET_5225, SHEET_5227,
    // Character equipment.
    SHEET_8094, SHEET_8095, SHEET_8096, SHEET_8097, SHEET_8098, SHEET_8099, SHEET_8100,
    SHEET_8101,
    // Character figures.
    SHEET_3, SHEET_1, SHEET_2, SHEET_4, SHEET_5, SHEET_6,
    // Sprite-sheet spell effects.
    SHEET_FX4100, SHEET_FX4110, SHEET_FX4130, SHEET_FX4140, SHEET_FX4141, SHEET_FX4200,
    SHEET_FX4240, SHEET_FX4300, SHEET_FX4340, SHEET_FX4400, SHEET_FX4500, SHEET_FX4540,
    SHEET_FX4600, SHEET_FX4640, SHEET_FX4700, SHEET_FX4800, SHEET_FX4900, SHEET_FX5000,
    SHEET_FX6501, SHEET_FX6503, SHEET_FX9800,
    // Floor and item layers; effect layer; minimap markers.
    SHEET_5182, SHEET_5300, SHEET_MINIMAP_MARKERS,
    SHEET_COUNT
};

static_assert(SHEET_COUNT == 73, "the sheet list has 73 entries");

inline constexpr const char* kGraphicsFolder = "assets/Graphics/";

// The file stem of a sheet ("mainWindows", "5128", "fx4100").
const char* TextureSheetStem(TextureSheetId sheet);
// "assets/Graphics/<stem>.png".
std::string TextureSheetPath(TextureSheetId sheet);
// True for the sheets that ReleaseTextureSheets leaves loaded (5224, 1 to 6).
bool IsSheetKeptAtRelease(TextureSheetId sheet);
// True for the sheets whose decoded pixels are kept beside the texture from
// the load on, because the client reads them (the map window's frame overlay
// reads mainWindows); every other sheet's pixels are freed once it is a
// texture.
bool IsSheetReadByPixels(TextureSheetId sheet);

// Loads every sheet in load order; stops at the first that fails (it and all
// later ones stay empty, earlier ones stay loaded) and then returns false.
// The graphics library's failure line for that sheet is written during the
// call, as a load of that file alone would write it.
bool LoadTextureSheets();
// Makes the texture of the first loaded sheet that is not one yet; false
// when none is left. The frame loop calls it once a frame.
bool UploadNextTextureSheet();
// Empties every sheet except 5224 and the six figure sheets 1 to 6.
void ReleaseTextureSheets();

// A count that changes whenever the sheets are loaded or released, for the
// copies made of their pictures.
uint64_t TextureSheetsGeneration();

// The texture of a sheet; never fails (0 x 0 when it did not load).
const sf::Texture& GetSheetTexture(TextureSheetId sheet);
// The sheet's pixels in processor memory, for the few readers of pixels (the
// map window, the mouse picking's masks, tinting without shaders): one copy
// per sheet, the decoded pixels where they are kept, else read back from the
// texture at the first call; kept until the sheet is loaded again or
// released. Empty (0 x 0) when the sheet did not load.
const sf::Image& GetSheetPixels(TextureSheetId sheet);
// Drops every processor copy; the next GetSheetPixels reads the texture
// again (for a texture that was given other pictures since).
void ForgetSheetPixels();
// "assets/Graphics/LoginWindow.png"; an empty 0 x 0 texture when it did not load.
const sf::Texture& GetLoginBackgroundTexture();

// Loads the whole image at a narrow path into the texture, without sRGB
// conversion; the graphics library reports a failure on its error stream.
bool LoadTextureFromFile(sf::Texture& texture, const char* path);
