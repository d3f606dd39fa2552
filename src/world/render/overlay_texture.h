// The one texture the overlays of a frame draw from, so that all of them (the
// texts of every font and size, the soft backdrops, the boxes and bars, the
// markers) go out as one vertex array in their order: a white square for
// the plain shapes, each soft backdrop's picture (or its rows as columns of
// alphas), each frame outline's picture, each text's picture (its glyphs
// drawn there once) or each glyph copied on first use from its font's glyph
// texture with the padding around it, and each marker picture copied from
// its sheet. The texture is
// smooth like the fonts' own, and every copy is drawn 1:1, so a text reads
// the same texels as from its font, and a backdrop or marker sampled at its
// texel centres the same values as drawn strip by strip.
//
// Bounded at kOverlayTextureSize square: a copy that finds no room is not
// made (its overlay is drawn as before, from its font, strips or sheet) and
// the texture is emptied at the next frame's start; it is emptied too when
// the fonts or the sheets are loaded again. Main thread only.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>

#include "data/graphics_tables.h"
#include "world/render/text_layout.h"
#include "world/texture_sheets.h"

namespace sf {
class Font;
class Texture;
}

inline constexpr unsigned kOverlayTextureSize = 1024;
inline constexpr int kMostTextPictureWidth = static_cast<int>(kOverlayTextureSize / 2);
inline constexpr int kMostTextPictureHeight = 64;
// The pictures of backdrops and outlines, which have another form, take at
// most this fraction of the texture (1 / kShapePictureShare), so that they
// never crowd out the texts.
inline constexpr int kShapePictureShare = 4;
// Pixels copied around a glyph: the glyph texture's own padding.
inline constexpr int kGlyphCopyMargin = 2;
// The point of the white square the plain shapes read.
inline constexpr float kOverlayWhiteU = 1;
inline constexpr float kOverlayWhiteV = 1;

// Starts a frame: empties the texture when it ran full in the last frame, or
// when what its copies came from has changed since.
void BeginOverlayFrame();
// Empties it now (but for the white square).
void EmptyOverlayTexture();
// Counts each emptying: copies placed under another count are gone.
uint64_t OverlayTextureGeneration();

// The top-left corner of the glyph's copy, its texture rectangle on the font's
// texture of that size grown by kGlyphCopyMargin on every side; false when
// there is no room.
bool PlaceGlyph(const sf::Font& font, unsigned size, const sf::IntRect& glyphRect, sf::Vector2i& copy);
// The top-left corner of the text's picture: its glyph quads drawn once,
// white, from the font's glyph texture over each other as the text draws
// them (quadBox in size), so that the text goes out as one quad whose
// pixels are those of its glyph quads; false when there is no room, or the
// text is larger than kMostTextPictureWidth x kMostTextPictureHeight.
bool PlaceTextPicture(const TextLayout& layout, const sf::Font& font, unsigned size, sf::Vector2i& corner);
// The left column of the alphas of a backdrop of `rows` rows: three columns
// of the middle part's alphas from there, then three of the edges', each
// column one row per backdrop row; false when there is no room.
bool PlaceShadeColumns(int32_t rows, sf::Vector2i& corner);
// The top-left corner of the picture of a whole backdrop of `rows` rows and
// `width` columns, each row of it as the backdrop's strips draw it: the
// edges' alpha in its three columns at either side, the middle's between,
// so that a backdrop at whole pixels goes out as one quad; false when there
// is no room (or none within kShapePictureShare), the backdrop is narrower
// than its two edges, or larger than kMostTextPictureWidth x
// kMostTextPictureHeight. Its lack does not count as the texture running full.
bool PlaceShadePicture(int32_t rows, int32_t width, sf::Vector2i& corner);
// The top-left corner of the picture of a frame outline of width x height
// pixels: white and opaque in its outer ring of texels, transparent inside,
// so that an outline at whole pixels goes out as one quad in its colour;
// false as for a backdrop's picture, or when it is smaller than 2 x 2.
bool PlaceFramePicture(int32_t width, int32_t height, sf::Vector2i& corner);
// The top-left corner of the picture's copy; false when there is no room
// or the sheet did not load.
bool PlaceOverlayPicture(TextureSheetId sheet, const PictureRect& source, sf::Vector2i& corner);

// The texture, with every copy into it finished.
const sf::Texture& OverlayTexture();
