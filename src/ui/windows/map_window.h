#pragma once
// The map window (window 14): the minimap. The terrain around the player, one
// coloured pixel per world cell, turned by 45 degrees so that the world's rows
// and columns run diagonally, seen through the dark inner area of the body
// picture; on top, the player's marker and, for two seconds after a tracking
// answer, the blinking marks of that answer. It reads the player's position
// and known area, the tracking marks, the world grid and the tile
// definitions afresh on every drawn frame, and sends nothing.
#include <array>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include "platform/view_mapping.h"
#include "state/game_state.h"
#include "state/tracking_marks.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

namespace sf {
class Texture;
}  // namespace sf

inline constexpr int kMiniMapSize = 150;      // the minimap image, pixels on a side
inline constexpr int kMiniMapGridSize = 75;   // world cells on a side around the player
inline constexpr int kMiniMapGridCentre = 37; // the player's cell in the grid

// The minimap image: 150 x 150 RGBA pixels, rows top to bottom.
struct MiniMapImage {
    std::array<uint8_t, kMiniMapSize * kMiniMapSize * 4> pixels{};
    sf::Color At(int x, int y) const;
};

// The colour of one world cell: opaque black outside the known area (bounds
// inclusive), else the colour of the terrain class of the cell's tile (a
// cell outside the map reads as tile 0, a tile without a definition as
// terrain 0).
sf::Color TerrainColour(int32_t row, int32_t col, const KnownAreaBounds& known);

// Rewrites the whole image for the player's position: the 75 x 75 cells
// around the player's cell (those outside the known area black) as a diamond
// whose corners touch the image's edges, the player's cell on pixel
// (74, 75), a cell dR rows and dC columns away on (74 + dC - dR,
// 75 - dR - dC); everything else transparent. A player standing outside the
// known area gives a wholly transparent image.
void BuildMiniMapImage(MiniMapImage& image, const PlayerState& player);

// The frame overlay: the map's body picture cut from the whole sheet image,
// with its near-black pixels (red, green and blue all below 15) made
// transparent so that the minimap shows through them. Pixels of the body
// rectangle that lie outside the sheet read as transparent.
sf::Image BuildFrameOverlay(const sf::Image& sheet);

// The marks blink while they last: shown with less than 400 ms left, from
// 801 to 1199 ms, and above 1600 ms; hidden in between.
bool TrackingMarksShown(uint64_t remainingMs);
// The marks show at nowMs: they have not expired and stand in a shown part
// of their blink.
bool TrackingMarksShownAt(const TrackingMarks& marks, uint64_t nowMs);

// One 1 x 1 unit square with its top-left corner at (x, y).
void DrawMinimapDot(WindowContent& content, float x, float y, sf::Color colour);
// The 5 x 5 diamond centred on (x, y): a plus in the colour, the rest of the
// diamond black, the four corners left out.
void DrawMinimapMarker(WindowContent& content, float x, float y, sf::Color colour);

// The content of the window whose top-left corner is (x, y): the body, and
// once a world update has arrived the minimap texture's part that the body
// shows, the frame overlay, the tracking marks while they are shown (those
// more than 27 rows or columns from the player are not drawn, so every mark
// lies on the minimap) and the player's white marker.
WindowContent BuildMapWindowContent(float x, float y, const PlayerState& player, const TrackingMarks& marks,
                                    uint64_t nowMs, bool worldReceived, const sf::Texture* minimap,
                                    const sf::Texture* overlay);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kMapWindow>();
inline constexpr auto& LayoutMapWindow = FramedLayout<kMapWindow>;
// Also builds the overlay when it is not built, rebuilds the minimap image
// and ends the tracking marks whose time has run out.
inline constexpr auto& DrawMapWindow = FramedDraw<kMapWindow>;
inline constexpr auto& IsMapWindowOpen = FramedIsOpen<kMapWindow>;
inline constexpr auto& SetMapWindowOpen = FramedSetOpen<kMapWindow>;
inline constexpr auto& SetMapWindowPosition = FramedSetPosition<kMapWindow>;
inline constexpr auto& GetMapWindowRect = FramedGetRect<kMapWindow>;
// Closed at (0, 0) with no saved screen size; the minimap and overlay
// textures emptied, to be made again on the next drawn frame.
inline constexpr auto& ResetMapWindow = FramedReset<kMapWindow>;
