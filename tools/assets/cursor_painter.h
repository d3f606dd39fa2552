#pragma once
// The cursors sheet: the game's own mouse cursors, each cell a picture of
// what a click does, with its point on the hotspot the client puts on the
// pointer: the eight walk arrows, the target's cross hairs, the pick
// cursor (a pointer with a sack) and the default pointer, on the cells the
// client cuts. The cells it leaves unused show the default pointer.
#include "canvas.h"

void PaintCursorSheet(Canvas& canvas, int hue);
