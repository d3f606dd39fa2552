// The picture rectangle every graphics table holds, and the routine that
// fills all of them.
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

// Every picture table, with the moon cells cut from a moons sheet of the
// given size, without reading a texture: for programs that run without a
// display (an sf::Texture opens one). Start-up calls it through
// InitGraphicsTables, which reads the sheet sizes.
void InitPictureTables(uint64_t sparkleStartMs, uint32_t moonsSheetWidth, uint32_t moonsSheetHeight);
