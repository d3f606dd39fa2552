// The pictures of items lying on the ground, by ground-item code, with the
// colour preset of the colorize pass and the sparkle flag.
#include <array>
#include <cstddef>

#include "data/sprite_frames.h"

namespace {
struct GroundItemRow {
    int code;
    PictureRect image;
    int32_t tintPreset;
    uint8_t sparkle;
};
// The fields of each included row must follow the member order of GroundItemRow.
const GroundItemRow kGroundItemRows[] = {
#include "data/sprite_frames_ground_items.inc"
};

// Three parallel arrays with the item code as their common index.
std::array<PictureRect, kGroundItemCodeCount> g_images{};
std::array<int32_t, kGroundItemCodeCount> g_tints{};
std::array<uint8_t, kGroundItemCodeCount> g_sparkles{};

bool InRange(int code) { return code >= 0 && code < kGroundItemCodeCount; }
}  // namespace

void InitGroundItemImages() {
    // Clearing first gives codes without a row an empty picture, tint 0 and no sparkle, also when
    // the tables are built again.
    g_images.fill(PictureRect{});
    g_tints.fill(0);
    g_sparkles.fill(0);
    for (const GroundItemRow& row : kGroundItemRows) {
        // Row codes are not checked here, so each must pass InRange; of two rows with one code,
        // the later wins.
        const auto code = static_cast<std::size_t>(row.code);
        g_images[code] = row.image;
        g_tints[code] = row.tintPreset;
        g_sparkles[code] = row.sparkle;
    }
}

PictureRect GroundItemImage(int code) { return InRange(code) ? g_images[static_cast<std::size_t>(code)] : PictureRect{}; }
int32_t GroundItemTintPreset(int code) { return InRange(code) ? g_tints[static_cast<std::size_t>(code)] : 0; }
uint8_t GroundItemSparkle(int code) { return InRange(code) ? g_sparkles[static_cast<std::size_t>(code)] : uint8_t{0}; }
