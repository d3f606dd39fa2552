// The world of the renderer's client process tests: the stand-in assets with
// a map of one ground tile everywhere, the ground's sheet one colour and the
// creatures' sheet another, and settings that put the world view at the top
// left of the client's window (plus any further settings lines).
#pragma once

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/client_process.h"
#include "support/stand_in_assets.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace process_world {

constexpr int kWorldViewX = 0;
constexpr int kWorldViewY = 22;
constexpr uint16_t kGroundTile = 256;  // a ground tile of sheet 5128
constexpr uint16_t kGaper = 3;         // a creature of sheet 5150
inline const sf::Color kGround(20, 170, 60);
inline const sf::Color kCreature(200, 30, 160);
// Where the game area's view-space point (0, 0) lands in the client's window.
constexpr int kAreaX = kWorldViewX + 1 - 24;
constexpr int kAreaY = kWorldViewY + 14 - 24;

inline void WriteSolidSheet(TextureSheetId sheet, unsigned width, unsigned height, sf::Color colour) {
    sf::Image image;
    image.create(width, height, colour);
    ASSERT_TRUE(image.saveToFile(TextureSheetPath(sheet)));
}

inline void PrepareWorld(const std::filesystem::path& root, const std::string& home,
                         const std::string& moreSettings = "") {
    ASSERT_TRUE(WriteStandInAssets(root));
    std::vector<uint8_t> map(size_t(kWorldCellCount) * 2);
    for (size_t i = 0; i < map.size(); i += 2) {
        map[i] = uint8_t(kGroundTile >> 8);
        map[i + 1] = uint8_t(kGroundTile);
    }
    std::ofstream(root / kWorldMapPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(map.data()), std::streamsize(map.size()));
    WriteSolidSheet(SHEET_5128, 128, 128, kGround);
    WriteSolidSheet(SHEET_5150, 400, 1700, kCreature);
    ClientConfigFile(home) << "PLAY_WINDOW_POSITION=" << kWorldViewX << "," << kWorldViewY << "\n" << moreSettings;
}

}  // namespace process_world
