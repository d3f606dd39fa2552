// The pictures the world frame draws, copied on first use from their sheets
// into a few large textures (the atlas pages), so that a layer of pictures
// from many sheets draws as one vertex array. A tinted picture is copied
// tinted, through the colorize pass (its shader, or its processor form), so
// that tinted pictures draw like plain ones. The sheets stay as they are for
// every other reader.
//
// The atlas is bounded: at most kAtlasPageLimit pages of kAtlasPageWidth x
// kAtlasPageHeight. When a new picture fits in no page and no page may be added, the
// page used longest ago is emptied for it, provided it has not been used for
// kAtlasIdleFrames frames; else, and for a picture larger than
// kAtlasMostPictureSize, the picture is not placed and is drawn from its
// sheet as before. The atlas empties itself when the sheets are loaded or
// released, or the colorize shader is turned on or off. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/render/frame_plan.h"

namespace sf {
class Texture;
}

// Pages half as high as wide: a small world's pictures fill less than one,
// and under the software driver every page (and its mirror) is held in the
// process's own memory.
inline constexpr unsigned kAtlasPageWidth = 2048;
inline constexpr unsigned kAtlasPageHeight = 1024;
inline constexpr int kAtlasPageLimit = 4;
inline constexpr int32_t kAtlasMostPictureSize = 512;
inline constexpr uint64_t kAtlasIdleFrames = 60;

// Where a picture lies in the atlas: its page and its top-left corner there.
struct AtlasSpot {
    int page = -1;
    int32_t left = 0;
    int32_t top = 0;
};

// Counts a frame for the replacement rule.
void BeginAtlasFrame();
// The command's picture (plain or tinted, from its sheet and source
// rectangle) in the atlas, copied there if it is not yet; false when it is
// not placed (a sheet that did not load, too large, or no room).
bool PlaceInAtlas(const SpriteCommand& command, AtlasSpot& spot);
// The texture of a page, with every copy into it finished.
const sf::Texture& AtlasPageTexture(int page);

// The pages made and the pictures held.
int AtlasPageCount();
std::size_t AtlasPictureCount();
// Drops every page and picture (the next use copies afresh).
void ClearPictureAtlas();
