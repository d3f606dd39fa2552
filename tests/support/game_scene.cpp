/*
 * Builds a world of flat colours for a client running as another process, and judges that client
 * by captures of its window. PrepareGameScene writes the files and settings the client starts
 * from; the drawn-place helpers repeat the renderer's layout in this process to find which pixels
 * to read or click. Because the ground and the creatures have one colour each, a single pixel is
 * enough to tell what is drawn there.
 */
#include "support/game_scene.h"

#include <SFML/Graphics/Image.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "data/screen_geometry.h"
#include "data/sprite_frames.h"
#include "support/client_process.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "world/fonts.h"
#include "world/render/overlay_commands.h"
#include "world/text_span.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace {
constexpr uint16_t kGroundTile = 256;  // a ground tile of sheet 5128

bool WriteFlatWorldMap(const std::filesystem::path& path) {
    // Two bytes for each cell, high byte first: 256 is written as 1, then 0.
    std::vector<char> map(std::size_t(kWorldCellCount) * 2);
    for (std::size_t i = 0; i < map.size(); i += 2) {
        map[i] = char(kGroundTile >> 8);
        map[i + 1] = char(kGroundTile & 0xFF);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(map.data(), std::streamsize(map.size()));
    return bool(file);
}

const sf::Color kClearTextBox(16, 16, 16);
bool IsMessageBox(sf::Color c) { return Near(c, kClearTextBox, 2); }

// The width of the solid box behind a message line of the text, as the
// renderer lays it out: from 2 units before the text to 4 past its end.
int MessageBoxWidth(const std::string& text) {
    const TextBounds bounds = MeasureText(GetOverlaySeams().glyphs(TextRole::kMessage, GetMessageFontSize()), text);
    return int(std::round(bounds.left + bounds.width + 4));
}
}  // namespace

bool PrepareGameScene(const std::filesystem::path& root, const std::string& home, const std::string& moreSettings) {
    if (!WriteStandInAssets(root) || !WriteFlatWorldMap(root / kWorldMapPath)) return false;
    if (!WriteSolidPicture(root / TextureSheetPath(SHEET_5128), 128, 128, kSceneGround)) return false;
    if (!WriteSolidPicture(root / TextureSheetPath(SHEET_5150), 400, 1700, kSceneCreature)) return false;
    std::ofstream config = ClientConfigFile(home);
    // The text in moreSettings is appended as it is, so each of its lines must bring its own line
    // end.
    config << "PLAY_WINDOW_POSITION=" << kSceneWorldViewX << "," << kSceneWorldViewY << "\n" << moreSettings;
    return bool(config);
}

bool SceneGroundDrawn(unsigned long window, int width, int height) {
    const sf::Image image = CaptureWindow(window);
    // The size test runs before getPixel, which does not check bounds. The pixel read is (100,
    // 122), so it is covered by the test only when width is at least 100 and height at least 122.
    return image.getSize().x > unsigned(width) && image.getSize().y > unsigned(height) &&
           Near(image.getPixel(unsigned(kSceneWorldViewX + 100), unsigned(kSceneWorldViewY + 100)), kSceneGround);
}

std::string InventoryBesideTheScene() {
    return "INVENTORY_WINDOW=OPEN\nINVENTORY_WINDOW_POSITION=" + std::to_string(kSceneInventoryX) + "," +
           std::to_string(kSceneInventoryY) + "\n";
}

CreatureRecord StandingGaper(uint16_t cell, uint16_t creatureId) {
    CreatureRecord gaper;
    gaper.cell = cell;
    gaper.creatureKey = creatureId;
    gaper.creatureId = creatureId;
    gaper.kind = kGaperKind;
    gaper.facing = 2;
    gaper.stepDirection = 4;
    gaper.hp = gaper.maxHp = 50;
    return gaper;
}

PictureRect DrawnOnCell(int cell, PictureRect picture) {
    // Only the picture's size is used; its left and top are replaced. The area's origin is (-23,
    // 12), so a 40 by 60 picture on a 64 by 32 cell at (200, 100) lands at left -23 + 200 + 12 =
    // 189 and top 12 + 100 + 32 - 60 = 84.
    const PictureRect cellRect = ScreenCellRect(cell);
    picture.left = kSceneAreaX + cellRect.left + (cellRect.width - picture.width) / 2;
    picture.top = kSceneAreaY + cellRect.top + cellRect.height - picture.height;
    return picture;
}

PictureRect DrawnGaperRect(int cell) {
    // Both set-ups are needed here because the client's tables live in another process.
    InitScreenCellGeometry();
    InitPictureTables(0, 0, 0);
    return DrawnOnCell(cell, CreatureFrame(kGaperKind, 2, 0));
}

ScenePoint DrawnGaperMiddle(int cell) {
    const PictureRect drawn = DrawnGaperRect(cell);
    return ScenePoint{drawn.left + drawn.width / 2, drawn.top + drawn.height / 2};
}

bool WaitForDrawnGaper(unsigned long window, int cell, int timeoutMs) {
    const ScenePoint middle = DrawnGaperMiddle(cell);
    return WaitUntil(
        [&] {
            const sf::Image shot = CaptureWindow(window);
            // A middle left of or above the window turns into a huge unsigned number, so the size
            // test fails and getPixel is not reached.
            return shot.getSize().x > unsigned(middle.x) && shot.getSize().y > unsigned(middle.y) &&
                   Near(shot.getPixel(unsigned(middle.x), unsigned(middle.y)), kSceneCreature);
        },
        timeoutMs);
}

bool WriteSolidPicture(const std::filesystem::path& path, unsigned width, unsigned height, sf::Color colour) {
    sf::Image image;
    image.create(width, height, colour);
    return image.saveToFile(path.string());
}

bool NewestMessageLineShows(unsigned long window, const std::string& text) {
    const sf::Image image = CaptureWindow(window);
    // The bottom 80 rows of the 512 high game area: left 1, top 468 in window pixels.
    const AreaRect foot{float(kSceneAreaX + 24), float(kSceneAreaY + 24 + 512 - 80), 512, 80};
    const PixelBox boxes = FindPixels(image, foot, IsMessageBox);
    if (boxes.Empty()) return false;
    // Measures just the four lowest box rows, 537 to 540 when bottom is 540. Over the whole strip,
    // a longer line above would hide the newest one's width.
    const AreaRect lowest{foot.left, float(boxes.bottom - 3), foot.width, 4};
    // One pixel of difference is allowed for rounding.
    return std::abs(FindPixels(image, lowest, IsMessageBox).Width() - MessageBoxWidth(text)) <= 1;
}

// The key is written as given: "INVENTORY_WINDOW_POSITION" with 700 and 100 gives the line
// INVENTORY_WINDOW_POSITION=700,100.
std::string MessageLinesAndWindowAt(const std::string& positionKey, int x, int y) {
    return "OPTION_CLEAR_TEXT=1\nOPTION_NAMES_ON=0\n" + positionKey + "=" + std::to_string(x) + "," +
           std::to_string(y) + "\n";
}
