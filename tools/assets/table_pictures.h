#pragma once
// The pictures that the client's own data tables cut out of the image sheets,
// read from the tables through their accessors, so that every stand-in sheet
// is painted exactly where the client will cut it.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "world/texture_sheets.h"

// How a picture is painted; each table's pictures get the style that shows
// what they are in a screenshot.
enum class PictureStyle : uint8_t {
    kPlain,       // outline, shape and number
    kOverlay,     // the same, half transparent
    kPaper,       // an opaque window body, header strip or banner
    kMapFrame,    // the map window's body: paper round a near-black disc the minimap shows through
    kBeast,       // a beast facing its direction, in its frame's step
    kBurst,       // an effect frame: a ring growing with the frame
    kMoon,        // a moon in its phase
    kGroundTile,  // a filled floor block
    kWorldObject,     // a tree, rock, wall, door, arch, torch or piece of furniture (look: ObjectLook)
    kCharacterLayer,  // a character's body or one worn layer (look: LayerLook)
    kGroundItem,      // what lies on the ground (look: GroundLook)
    kItemIcon,        // a worn item in its slot (look: ItemLook; tint: the item's colour index)
    kUseButton,       // an item's use button (look: ItemLook; frame 1: the worn item's)
    kTextLogBody,     // the text log's body: paper with its scroll column
    kScrollArrow,     // the text log's arrow held (direction 0: up, 1: down)
    kScrollThumb,     // the text log's thumb (frame 1: dragged)
};

struct TablePicture {
    PixelRect rect;
    PictureStyle style = PictureStyle::kPlain;
    int number = 0;      // the entry's own number: drawn into a plain picture, the item pictures' accent
    int direction = 0;   // kBeast, kCharacterLayer, kScrollArrow
    int frame = 0;       // kBeast, kCharacterLayer, kBurst; the phase of kMoon; kUseButton's worn flag; kScrollThumb's drag
    int frameCount = 1;  // kBurst
    int tint = 0;        // a tile's terrain class; the hue shift of a moon's month; an item's colour index
    uint8_t look = 0;    // kWorldObject, kCharacterLayer, kGroundItem, kItemIcon, kUseButton
};

using SheetPictures = std::array<std::vector<TablePicture>, SHEET_COUNT>;

// Fills the client's picture tables (the moon cells for a moons sheet of the given
// size) and its item table, and lists every picture they cut, by sheet, in a
// fixed order.
SheetPictures CollectTablePictures(int moonsWidth, int moonsHeight);

// The sheet whose file stem is the decimal number; false for none.
bool SheetForNumber(uint32_t number, TextureSheetId& sheet);
