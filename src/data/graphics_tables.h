// The picture rectangle every graphics table holds, and the start-up routine
// that builds all of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/rect.h"

// {left, top, width, height} in pixels of an image sheet; width 0 = no picture.
using PictureRect = PixelRect;

// Entry `index` of a picture table; an index outside the table reads as no
// picture, so numbers the server sends never read past the end.
template <std::size_t N>
PictureRect PictureAt(const std::array<PictureRect, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return PictureRect{};
    return table[static_cast<std::size_t>(index)];
}

// Fills the sprite, tile, screen-cell and layout tables; reads the sheet sizes,
// so it runs after the texture sheets are loaded.
void InitGraphicsTables();

// Every picture table InitGraphicsTables fills, with the moon cells cut from
// a moons sheet of the given size, without reading a texture: for programs
// that run without a display (an sf::Texture opens one).
void InitPictureTables(uint64_t sparkleStartMs, uint32_t moonsSheetWidth, uint32_t moonsSheetHeight);
