#pragma once
// The item pictures of the windows drawn as the kind of thing they are (a
// blade, a helmet, boots, a ring, a bottle, a loaf...), without a number:
// the character window's icons stand in a slot tile, the inventory's use
// buttons on a button tile, the worn item's picture on a red one. Pictures
// of one look tell their entries apart by the item's own colour and a mark
// in the accent colour (a gem, a trim, a hilt, a liquid).
#include "canvas.h"
#include "item_looks.h"

enum class ItemBackdrop : uint8_t { kSlot, kButton, kWornButton };

struct ItemColours {
    Rgba main;    // the item's own colour, for the part that shows it
    Rgba accent;  // the mark that tells entries of one look apart
};

// The main colour of an item of the colour index: the look's own material
// for the natural colours (0 and 9), else a light cloth in the tint preset.
Rgba ItemMainColour(ItemLook look, int colour);

// A hue of each entry's own (the first 360 entries all differ), neighbours
// far apart on the colour wheel.
Rgba EntryAccent(int entry);

// The picture fills its rectangle (no pixel of it is transparent).
void PaintItemPicture(Canvas& canvas, PixelRect rect, ItemLook look, ItemColours colours, ItemBackdrop backdrop);
