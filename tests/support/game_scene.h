#pragma once
// What the real-process tests of the game screen share: a world of one
// ground with the world view at a known place, a creature to look at and
// click, and pictures of one colour for the asset folder.
#include <SFML/Graphics/Color.hpp>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/graphics_tables.h"
#include "net/world_update_record.h"

// The world view at the top left of the client's window, under the menu bar
// (UI scale 1: pixels).
inline constexpr int kSceneWorldViewX = 0;
inline constexpr int kSceneWorldViewY = 22;
// Where the game area's view-space point (0, 0) lands in the client's window:
// the game area lies 1 and 14 units into the world view, and its view space
// begins 24 units before it.
inline constexpr int kSceneAreaX = kSceneWorldViewX + 1 - 24;
inline constexpr int kSceneAreaY = kSceneWorldViewY + 14 - 24;
// The inventory open beside the world view (UI scale 1: pixels).
inline constexpr int kSceneInventoryX = 700;
inline constexpr int kSceneInventoryY = 100;
// The scene's colours: the ground everywhere, and every creature.
inline const sf::Color kSceneGround(20, 170, 60);
inline const sf::Color kSceneCreature(200, 30, 160);

// Below root: the stand-in assets with a world map of one ground tile of
// sheet 5128 everywhere, that sheet in kSceneGround and the creatures' sheet
// 5150 in kSceneCreature; in home, settings that put the world view at
// (kSceneWorldViewX, kSceneWorldViewY), followed by moreSettings (whole
// lines). False when a file could not be written.
bool PrepareGameScene(const std::filesystem::path& root, const std::string& home,
                      const std::string& moreSettings = "");
// The client's window (another process's) shows the scene's ground in the
// world view, as it does once the game screen has the world update, and is
// wider than width and taller than height.
bool SceneGroundDrawn(unsigned long window, int width, int height);
// The settings lines that open the inventory beside the world view, at
// (kSceneInventoryX, kSceneInventoryY), for PrepareGameScene's moreSettings.
std::string InventoryBesideTheScene();

// A Gaper (creature kind 3, drawn from sheet 5150) standing still on the
// screen cell, facing 2, with full health; its key is its id.
inline constexpr uint16_t kGaperKind = 3;
CreatureRecord StandingGaper(uint16_t cell, uint16_t creatureId);

// Where the renderer draws a picture of that size on the screen cell (a
// figure, or what lies on the ground), in the pixels of the scene's window:
// centred on the cell and standing on its bottom edge. The screen cells'
// geometry must be set up.
PictureRect DrawnOnCell(int cell, PictureRect picture);
// Where the renderer draws that Gaper on the screen cell.
PictureRect DrawnGaperRect(int cell);
// The middle of that picture, where a click on the Gaper lands.
struct ScenePoint {
    int x = 0;
    int y = 0;
};
ScenePoint DrawnGaperMiddle(int cell);
// Waits until the client's window (another process's) shows the Gaper on
// the cell; false when it did not within timeoutMs.
bool WaitForDrawnGaper(unsigned long window, int cell, int timeoutMs);

// The newest message line, lowest in the game area of the client's window
// (another process's), shows the text: the lowest rows of the message
// boxes, below where the line above it ends, are as wide as that text's box
// as the renderer lays it out (from 2 units before the text to 4 past its
// end). The settings must ask for solid message boxes (OPTION_CLEAR_TEXT=1)
// and this process must have loaded the client's fonts (LoadFonts).
bool NewestMessageLineShows(unsigned long window, const std::string& text);
// The settings lines, for PrepareGameScene's moreSettings, of solid message
// boxes and no name labels (what NewestMessageLineShows reads), and of the
// window whose place the settings key names at (x, y).
std::string MessageLinesAndWindowAt(const std::string& positionKey, int x, int y);

// A picture of one colour, written at the path; false when it could not be.
bool WriteSolidPicture(const std::filesystem::path& path, unsigned width, unsigned height, sf::Color colour);

