#pragma once
// Words painted into the stand-in pictures, in the DejaVu face the stand-in
// fonts are copied from, so that a picture that carries words in the game's
// art reads the same way here. Drawing clips at the canvas's clip box.
#include <string>

#include "canvas.h"

// The bold face of fonts-dejavu-core.
inline constexpr const char* kWordsFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Width in pixels of the text at the pixel size.
int WordsWidth(const std::string& text, int pixelSize);
// The text with the top of its capitals at y, starting at x, blended over
// what lies there. False when the face cannot be opened (nothing is drawn).
bool PaintWords(Canvas& canvas, int x, int y, const std::string& text, int pixelSize, Rgba colour);
// The text turned on its side to read upwards, for a column too narrow
// for it: its line starts at y and runs up, the tops of its capitals at x
// and the letters to their right; WordsWidth gives its length.
bool PaintWordsUp(Canvas& canvas, int x, int y, const std::string& text, int pixelSize, Rgba colour);
// The text centred in the box.
bool PaintWordsCentred(Canvas& canvas, PixelRect box, const std::string& text, int pixelSize, Rgba colour);
