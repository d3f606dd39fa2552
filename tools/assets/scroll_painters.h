#pragma once
// The stand-in pictures of the text log's scroll column: the window body
// with its column (a track between an up and a down arrow button, drawn where
// the window takes presses on them), the arrows held, and the thumb, still
// and dragged. Without numbers: a player reads them as a scroll bar.
#include "canvas.h"

// The text log's body: paper with the scroll column on its right.
void PaintTextLogBody(Canvas& canvas, PixelRect rect);
// An arrow button pointing up or down; held, it is sunk, its arrow light and
// a pixel lower.
void PaintScrollArrow(Canvas& canvas, PixelRect rect, bool up, bool held);
// The thumb: a block with three grip lines, sunk as a held arrow while
// dragged.
void PaintScrollThumb(Canvas& canvas, PixelRect rect, bool dragged);
