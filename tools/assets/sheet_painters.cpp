// The sheet sizes, the painters of the sheets that no data table cuts, and
// the painting of the table pictures on all the others.
#include "sheet_plans.h"

#include <algorithm>

#include "cursor_painter.h"
#include "item_painters.h"
#include "scroll_painters.h"
#include "shell/login/login_layout.h"
#include "world/render/picture_sheets.h"
#include "world_painters.h"

namespace {

Rgba Colour(int hue, int n) { return HueColour(hue + (n % 7) * 12); }

// Drawn by nothing in the client: a numbered grid of 128 x 128 pictures.
void PaintCreatureGrid(Canvas& c, int hue) {
    PaintGrid(c, 1, 1, 128, 128, 127, 127, (c.width - 1) / 128, (c.height - 1) / 128, hue);
}

// Effect strips that no effect table names: eight 64 x 64 frames, frame k
// at (k * 64, 0).
constexpr int kStripFrames = 8;
constexpr int kStripFrameSize = 64;
void PaintEffectStrip(Canvas& c, int hue) {
    for (int k = 0; k < kStripFrames; ++k)
        PaintBurst(c, {k * kStripFrameSize, 0, kStripFrameSize, kStripFrameSize}, HueColour(hue), k, kStripFrames);
}

// The login screen draws its version text in black, its right edge at
// kLoginVersionRight, from kLoginVersionTop down: the picture is light there,
// so that the text reads, from a little left of the text to the account name
// field's right end and down to the field's frame.
constexpr int kVersionPlateLeft = static_cast<int>(kLoginVersionRight) - 81;
constexpr int kVersionPlateTop = static_cast<int>(kLoginVersionTop) - 5;
constexpr PixelRect kVersionPlate{
    kVersionPlateLeft, kVersionPlateTop, static_cast<int>(kLoginNameField.left + kLoginNameField.width) - kVersionPlateLeft,
    static_cast<int>(kLoginNameField.top) - kVersionPlateTop};

void PaintLoginWindow(Canvas& c, int /*hue*/) {
    // The one opaque sheet: the whole login screen stands on it. The picture
    // carries the form's frames and buttons where the login screen hit-tests
    // them, so that a player sees where to click and type.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.Set(x, y, {uint8_t(20 + y * 60 / c.height), uint8_t(30 + x * 50 / c.width), 90, 255});
    const Rgba frame{140, 115, 75, 255};
    FillRect(c, kLoginTitlePanel, {40, 34, 30, 255});
    OutlineRect(c, kLoginTitlePanel, frame);
    FillRect(c, kVersionPlate, {226, 214, 186, 255});
    for (const AreaRect& field : {kLoginNameField, kLoginPasswordField}) {
        FillRect(c, FromArea(field), {12, 12, 16, 255});
        OutlineRect(c, FromArea(field), frame);
    }
    OutlineRect(c, FromArea(kLoginCreateAccountLine), {90, 150, 200, 255});
    FillRect(c, FromArea(kLoginSubmitButton), {40, 110, 50, 255});
    OutlineRect(c, FromArea(kLoginSubmitButton), frame);
    FillRect(c, FromArea(kLoginQuitButton), {120, 40, 40, 255});
    OutlineRect(c, FromArea(kLoginQuitButton), frame);
    OutlineRect(c, {0, 0, c.width, c.height}, {255, 255, 255, 255});
}

void PaintMinimapMarkers(Canvas& c, int hue) { PaintGrid(c, 0, 0, 16, 16, 16, 16, c.width / 16, c.height / 16, hue); }

// Tiles take the colour the minimap gives their terrain class, so that a
// rendered world reads like its map: water, grass, sand, trees, rock.
Rgba TerrainRgba(int terrainClass) {
    const uint32_t rgb = TerrainClassColour(terrainClass);
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}

void PaintOne(Canvas& c, const TablePicture& p, int hue) {
    const Rgba colour = Colour(hue + p.tint, p.number);
    switch (p.style) {
        case PictureStyle::kPlain: PaintPicture(c, p.rect, colour, p.number); break;
        case PictureStyle::kOverlay: PaintPicture(c, p.rect, HueColour(hue + 180 + p.number * 12, 160), p.number); break;
        case PictureStyle::kPaper: PaintPaper(c, p.rect); break;
        case PictureStyle::kMapFrame: PaintMapFrame(c, p.rect); break;
        case PictureStyle::kBeast: PaintBeast(c, p.rect, colour, p.direction, p.frame); break;
        case PictureStyle::kBurst: PaintBurst(c, p.rect, HueColour(hue), p.frame, p.frameCount); break;
        case PictureStyle::kMoon: PaintMoon(c, p.rect, HueColour(hue + p.tint), p.frame); break;
        case PictureStyle::kGroundTile: PaintGroundTile(c, p.rect, TerrainRgba(p.tint), p.number); break;
        case PictureStyle::kWorldObject:
            PaintWorldObject(c, p.rect, ObjectLook(p.look), TerrainRgba(p.tint));
            break;
        case PictureStyle::kCharacterLayer:
            PaintCharacterLayer(c, p.rect, LayerLook(p.look), p.direction, p.frame);
            break;
        case PictureStyle::kGroundItem: PaintGroundItem(c, p.rect, GroundLook(p.look), p.number); break;
        case PictureStyle::kItemIcon:
            PaintItemPicture(c, p.rect, ItemLook(p.look), {ItemMainColour(ItemLook(p.look), p.tint), EntryAccent(p.number)},
                             ItemBackdrop::kSlot);
            break;
        case PictureStyle::kUseButton:
            PaintItemPicture(c, p.rect, ItemLook(p.look), {ItemMainColour(ItemLook(p.look), 0), EntryAccent(p.number)},
                             p.frame == 1 ? ItemBackdrop::kWornButton : ItemBackdrop::kButton);
            break;
        case PictureStyle::kTextLogBody: PaintTextLogBody(c, p.rect); break;
        case PictureStyle::kScrollArrow: PaintScrollArrow(c, p.rect, p.direction == 0, true); break;
        case PictureStyle::kScrollThumb: PaintScrollThumb(c, p.rect, p.frame == 1); break;
    }
}

}  // namespace

SheetSize SizeOfSheet(const SheetPlan& plan, const std::vector<TablePicture>& pictures) {
    int right = 0, bottom = 0;
    for (const TablePicture& p : pictures) {
        right = std::max(right, p.rect.left + p.rect.width);
        bottom = std::max(bottom, p.rect.top + p.rect.height);
    }
    return {right > plan.width ? right + kGrowMargin : plan.width,
            bottom > plan.height ? bottom + kGrowMargin : plan.height};
}

void PaintTablePictures(Canvas& canvas, const std::vector<TablePicture>& pictures, int hue) {
    // Each picture stays inside its rectangle, so that a cut one pixel off
    // shows a bare edge instead of a neighbour's stray pixels.
    for (const TablePicture& p : pictures) {
        canvas.ClipTo(p.rect);
        PaintOne(canvas, p, hue);
    }
    canvas.Unclip();
}

// The least sizes are those of earlier stand-in folders, so that no sheet
// shrinks; the effect strips that a table names are sized by it alone.
const SheetPlan kSheetPlans[SHEET_COUNT] = {
    {SHEET_LOGIN_WINDOW, 512, 512, PaintLoginWindow},
    {SHEET_HEADERS, 512, 640, nullptr},
    {SHEET_MAIN_WINDOWS, 2048, 640, nullptr},
    {SHEET_EQUIPMENT, 1088, 256, nullptr},
    {SHEET_ICONS, 512, 512, nullptr},
    {SHEET_CURSORS, 256, 64, PaintCursorSheet},
    {SHEET_MOONS, 512, 640, nullptr},
    {SHEET_5000, 1537, 1496, nullptr},
    {SHEET_5128, 1537, 1496, nullptr},
    {SHEET_5148, 1537, 1496, nullptr},
    {SHEET_5173, 1537, 1496, nullptr},
    {SHEET_5217, 1537, 1496, nullptr},
    {SHEET_5221, 1537, 1496, nullptr},
    {SHEET_5224, 1537, 1496, nullptr},
    {SHEET_5235, 1537, 1496, nullptr},
    {SHEET_5552, 1537, 1496, nullptr},
    {SHEET_5144, 2433, 640, nullptr},
    {SHEET_5180, 1665, 640, nullptr},
    {SHEET_7080, 641, 640, nullptr},
    {SHEET_7090, 641, 640, nullptr},
    {SHEET_5184, 1025, 640, nullptr},
    {SHEET_5150, 2049, 1280, nullptr},
    {SHEET_5231, 2049, 2049, nullptr},
    {SHEET_5233, 2049, 2049, nullptr},
    {SHEET_5500, 2049, 2049, nullptr},
    {SHEET_5550, 2049, 2049, nullptr},
    {SHEET_8080, 2049, 2049, nullptr},
    {SHEET_8082, 2049, 2049, nullptr},
    {SHEET_8084, 2049, 2049, nullptr},
    {SHEET_8086, 1025, 1025, PaintCreatureGrid},
    {SHEET_8088, 1025, 1025, PaintCreatureGrid},
    {SHEET_8090, 1025, 1025, PaintCreatureGrid},
    {SHEET_5218, 2021, 1553, nullptr},
    {SHEET_5225, 1409, 640, nullptr},
    {SHEET_5227, 1409, 640, nullptr},
    {SHEET_8094, 1409, 640, nullptr},
    {SHEET_8095, 1409, 640, nullptr},
    {SHEET_8096, 1409, 640, nullptr},
    {SHEET_8097, 1409, 640, nullptr},
    {SHEET_8098, 1409, 640, nullptr},
    {SHEET_8099, 1409, 640, nullptr},
    {SHEET_8100, 1409, 640, nullptr},
    {SHEET_8101, 1409, 640, nullptr},
    {SHEET_3, 257, 640, nullptr},
    {SHEET_1, 257, 640, nullptr},
    {SHEET_2, 257, 640, nullptr},
    {SHEET_4, 257, 640, nullptr},
    {SHEET_5, 257, 640, nullptr},
    {SHEET_6, 257, 640, nullptr},
    {SHEET_FX4100, 0, 0, nullptr},
    {SHEET_FX4110, 0, 0, nullptr},
    {SHEET_FX4130, 0, 0, nullptr},
    {SHEET_FX4140, 0, 0, nullptr},
    {SHEET_FX4141, kStripFrames * kStripFrameSize, kStripFrameSize, PaintEffectStrip},
    {SHEET_FX4200, 0, 0, nullptr},
    {SHEET_FX4240, 0, 0, nullptr},
    {SHEET_FX4300, 0, 0, nullptr},
    {SHEET_FX4340, 0, 0, nullptr},
    {SHEET_FX4400, 0, 0, nullptr},
    {SHEET_FX4500, 0, 0, nullptr},
    {SHEET_FX4540, 0, 0, nullptr},
    {SHEET_FX4600, kStripFrames * kStripFrameSize, kStripFrameSize, PaintEffectStrip},
    {SHEET_FX4640, 0, 0, nullptr},
    {SHEET_FX4700, 0, 0, nullptr},
    {SHEET_FX4800, 0, 0, nullptr},
    {SHEET_FX4900, 0, 0, nullptr},
    {SHEET_FX5000, 0, 0, nullptr},
    {SHEET_FX6501, kStripFrames * kStripFrameSize, kStripFrameSize, PaintEffectStrip},
    {SHEET_FX6503, kStripFrames * kStripFrameSize, kStripFrameSize, PaintEffectStrip},
    {SHEET_FX9800, 0, 0, nullptr},
    {SHEET_5182, 1281, 704, nullptr},
    {SHEET_5300, 1153, 832, nullptr},
    {SHEET_MINIMAP_MARKERS, 256, 256, PaintMinimapMarkers},};
