#include "table_pictures.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/graphics_tables.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "data/sprite_frames.h"
#include "data/tile_defs.h"
#include "item_looks.h"
#include "tools/dev_world_ground.h"
#include "world/render/map_layers.h"
#include "world/render/picture_sheets.h"
#include "world_painters.h"

namespace {

// Effect ids are 16-bit numbers from the server; the strip table is searched
// for every one of them.
constexpr int kEffectIdLimit = 65536;

void Add(SheetPictures& out, TextureSheetId sheet, PictureRect r, TablePicture picture) {
    if (r.width <= 0 || r.height <= 0) return;
    picture.rect = {r.left, r.top, r.width, r.height};
    out[sheet].push_back(picture);
}

bool SheetForStem(const char* stem, TextureSheetId& sheet) {
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (std::strcmp(TextureSheetStem(TextureSheetId(i)), stem) == 0) {
            sheet = TextureSheetId(i);
            return true;
        }
    return false;
}

void AddBeastFrames(SheetPictures& out, TextureSheetId sheet, const DirectionFrames& frames, int number) {
    for (int d = 0; d < kDirectionCount; ++d)
        for (int f = 0; f < frames.framesPerDirection; ++f)
            Add(out, sheet, DirectionFrame(frames, d, f), {{}, PictureStyle::kBeast, number, d, f, 1, 0});
}

// How each worn layer's table shows in the stand-in sheets.
LayerLook LookOfLayer(int layer) {
    switch (layer) {
        case kPantsLayer: case kMetalLegs62Layer: case kMetalLegs63Layer: case kMetalLegs83Layer:
        case kLeatherLegsLayer: return LayerLook::kLegs;
        case kHairLayer: case kHairAltLayer: return LayerLook::kHair;
        case kShield64Layer: case kShield82Layer: return LayerLook::kShield;
        case kFeetLayer: return LayerLook::kFeet;
        case kMetalArms230Layer: case kMetalArms86Layer: case kLeatherArmsLayer: return LayerLook::kArms;
        case kGhostLayer: case kGhostAltLayer: return LayerLook::kGhost;
        default: return LayerLook::kTorso;
    }
}

// A rectangle that character tables cut more than once on one sheet shows
// the picture of the first that cut it, painted once: the legs' frames 0
// and 2 share one, and so do the body's fourth pose and the shirt on the
// body-layer sheets.
void AddCharacterFrames(SheetPictures& out, TextureSheetId sheet, const DirectionFrames& frames, int number,
                        LayerLook look) {
    for (int d = 0; d < kDirectionCount; ++d)
        for (int f = 0; f < frames.framesPerDirection; ++f) {
            const PictureRect r = DirectionFrame(frames, d, f);
            const std::vector<TablePicture>& painted = out[sheet];
            const bool cut = std::any_of(painted.begin(), painted.end(), [&](const TablePicture& p) {
                return p.style == PictureStyle::kCharacterLayer && p.rect.left == r.left && p.rect.top == r.top &&
                       p.rect.width == r.width && p.rect.height == r.height;
            });
            if (!cut) Add(out, sheet, r, {{}, PictureStyle::kCharacterLayer, number, d, f, 1, 0, uint8_t(look)});
        }
}

// A character table lies on its sheet and, where it names one, on its
// second sheet; a table on figure sheet 1 lies on all six figure sheets,
// of which the renderer picks one by the robe worn.
void AddCharacterTable(SheetPictures& out, const CharacterLayerTable& table, int number, LayerLook look) {
    if (table.frames.framesPerDirection <= 0) return;
    const auto add = [&](TextureSheetId sheet) { AddCharacterFrames(out, sheet, table.frames, number, look); };
    if (table.sheet == 1) {
        for (TextureSheetId figure : {SHEET_1, SHEET_2, SHEET_3, SHEET_4, SHEET_5, SHEET_6}) add(figure);
        return;
    }
    TextureSheetId sheet;
    if (SheetForNumber(table.sheet, sheet)) add(sheet);
    if (table.altSheet != 0 && SheetForNumber(table.altSheet, sheet)) add(sheet);
}

void AddCharacters(SheetPictures& out) {
    // The body's fourth pose is the stance of the special bodies, whose
    // sheets hold the body alone; on the body-layer sheets the renderer cuts
    // it only for a body type that has no sheet, while every worn shirt is
    // cut from the same rectangle. The worn layers come first and keep it.
    for (int layer = kBodyLayer + 1; layer < kCharacterLayerCount; ++layer)
        AddCharacterTable(out, GetCharacterLayer(layer), layer, LookOfLayer(layer));
    AddCharacterTable(out, GetCharacterLayer(kBodyLayer), kBodyLayer, LayerLook::kBody);
    // The special bodies are cut from the body table on sheets of their own.
    for (TextureSheetId body : {SHEET_8094, SHEET_8095, SHEET_8096, SHEET_8097, SHEET_8098, SHEET_8099, SHEET_8100,
                                SHEET_8101})
        AddCharacterFrames(out, body, GetCharacterLayer(kBodyLayer).frames, kBodyLayer, LayerLook::kBody);
    // Weapons and heads numbered apart from the layers that share their sheets.
    for (int i = 0; i < kWeaponTableCount; ++i) AddCharacterTable(out, GetWeaponTable(i), 100 + i, LayerLook::kWeapon);
    for (int i = 0; i < kHeadTableCount; ++i) AddCharacterTable(out, GetHeadTable(i), 200 + i, LayerLook::kHead);
    Add(out, SHEET_5180, StatusMarkPicture(), {{}, PictureStyle::kPlain, 0, 0, 0, 1, 0});
}

// A creature of one picture looks at the viewer.
constexpr int kFacingViewer = 4;

void AddCreatures(SheetPictures& out) {
    // The default record (kinds below 3) names the sheet of the default frames.
    TextureSheetId defaults;
    if (SheetForNumber(GetCreatureFrames(0).sheet, defaults))
        for (int e = 0; e < kDefaultCreatureFrameCount; ++e) {
            const bool walking = e < kFallbackFirstFrame;
            Add(out, defaults, DefaultCreatureFrame(e),
                {{}, PictureStyle::kBeast, e, walking ? e / 3 : 0, walking ? e % 3 : e - kFallbackFirstFrame, 1, 0});
        }
    for (int kind = 0; kind <= kHighestTabledCreatureKind; ++kind) {
        const CreatureFrames& entry = GetCreatureFrames(kind);
        TextureSheetId sheet;
        if (!SheetForNumber(entry.sheet, sheet)) continue;
        if (entry.draw == CreatureDraw::kFrames) AddBeastFrames(out, sheet, entry.frames, kind);
        if (entry.draw == CreatureDraw::kSinglePicture)
            Add(out, sheet, entry.single, {{}, PictureStyle::kBeast, kind, kFacingViewer, 0, 1, 0});
    }
}

void AddEffects(SheetPictures& out) {
    for (int id = 0; id < kEffectIdLimit; ++id) {
        const EffectFrameStrip& strip = GetEffectFrameStrip(id);
        TextureSheetId sheet;
        if (strip.frameCount <= 0 || !SheetForStem(strip.sheetName, sheet)) continue;
        for (int k = 0; k < strip.frameCount; ++k)
            Add(out, sheet, EffectFrame(id, k), {{}, PictureStyle::kBurst, k, 0, k, strip.frameCount, 0});
    }
    for (int i = 0; i < kSparkleFrameCount; ++i)
        Add(out, SHEET_5182, SparkleFrame(i), {{}, PictureStyle::kBurst, i, 0, i, kSparkleFrameCount, 0});
}

void AddGroundPictures(SheetPictures& out) {
    for (int code = 0; code < kGroundItemCodeCount; ++code)
        Add(out, GroundItemSheet(code), GroundItemImage(code),
            {{}, PictureStyle::kGroundItem, code, 0, 0, 1, 0, uint8_t(LookOfGroundCode(code))});
    for (int code = 1; code <= kGroundOverlayCount; ++code)
        Add(out, SHEET_5182, GroundOverlayPicture(code), {{}, PictureStyle::kOverlay, code, 0, 0, 1, 0});
    for (int code = 0; code < kCellEffectCount; ++code)
        Add(out, SHEET_5300, CellEffectPicture(code), {{}, PictureStyle::kPlain, code, 0, 0, 1, 0});
}

ObjectLook LookOfObject(int id) {
    const TileDef& def = GetTileDef(id);
    const auto tile = uint16_t(id);
    if (IsTreeTile(id)) return ObjectLook::kTree;
    if (IsRockTile(id)) return ObjectLook::kRock;
    if (IsDoorTile(tile)) return ObjectLook::kDoor;
    if (IsLightGivingTile(tile)) return ObjectLook::kTorch;
    if (def.height > 150) return ObjectLook::kTall;
    if (def.terrain == 1) return ObjectLook::kWall;
    return ObjectLook::kFurniture;
}

// Every defined tile on the sheet the renderer takes it from, and on the
// sheet that replaces that one in the swap region.
void AddTiles(SheetPictures& out) {
    for (int id = 0; id < kTileDefCount; ++id) {
        const TileDef& def = GetTileDef(id);
        const int32_t number = static_cast<int32_t>(def.sheet);
        TablePicture picture{{}, def.isObject ? PictureStyle::kWorldObject : PictureStyle::kGroundTile, id, 0, 0, 1,
                             def.terrain, uint8_t(LookOfObject(id))};
        const PictureRect r{def.left, def.top, def.width, def.height};
        const TextureSheetId sheet = TileSheetFor(number, false), swapped = TileSheetFor(number, true);
        Add(out, sheet, r, picture);
        if (swapped != sheet) Add(out, swapped, r, picture);
    }
}

// The text log's held arrows and its thumb, on the "icons" sheet; false for
// any other entry.
bool AddScrollPart(SheetPictures& out, int entry) {
    TablePicture picture{{}, PictureStyle::kScrollArrow, entry, 0, 0, 1, 0};
    if (entry == kTextLogDownArrowPressedPicture) picture.direction = 1;
    else if (entry == kTextLogThumbPicture || entry == kTextLogThumbDraggedPicture) {
        picture.style = PictureStyle::kScrollThumb;
        picture.frame = entry == kTextLogThumbDraggedPicture ? 1 : 0;
    } else if (entry != kTextLogUpArrowPressedPicture) return false;
    Add(out, SHEET_ICONS, ButtonStripRect(entry), picture);
    return true;
}

void AddWindowPictures(SheetPictures& out) {
    for (int e = 0; e < kWindowPartCount; ++e) {
        // Bodies, header strips and banners alike: plain paper, but for the
        // map's frame and the text log's scroll column.
        const PictureStyle style = e == kMapBodyPart       ? PictureStyle::kMapFrame
                                   : e == kTextLogBodyPart ? PictureStyle::kTextLogBody
                                                           : PictureStyle::kPaper;
        Add(out, e < kFirstMainWindowsPart ? SHEET_HEADERS : SHEET_MAIN_WINDOWS, WindowPartRect(e),
            {{}, style, e, 0, 0, 1, 0});
    }
    const std::array<ItemPictureLook, kIconGridCount> icons = IconLooks();
    for (int icon = 0; icon < kIconGridCount; ++icon)
        Add(out, SHEET_EQUIPMENT, IconGridCell(icon),
            {{}, PictureStyle::kItemIcon, icon, 0, 0, 1, icons[size_t(icon)].colour, uint8_t(icons[size_t(icon)].look)});
    const std::array<UseButtonLook, kButtonStripCount> uses = UseButtonLooks();
    for (int e = 0; e < kButtonStripCount; ++e) {
        if (AddScrollPart(out, e)) continue;
        const UseButtonLook& use = uses[size_t(e)];
        const TablePicture picture = use.used ? TablePicture{{}, PictureStyle::kUseButton, e, 0, use.worn ? 1 : 0, 1, 0,
                                                             uint8_t(use.look)}
                                              : TablePicture{{}, PictureStyle::kPlain, e, 0, 0, 1, 0};
        Add(out, SHEET_ICONS, ButtonStripRect(e), picture);
    }
    for (int m = 0; m < kMoonCount; ++m)
        for (int p = 0; p < kMoonPhaseCount; ++p)
            Add(out, SHEET_MOONS, GetMoonSpriteRect(m, p),
                {{}, PictureStyle::kMoon, m * kMoonPhaseCount + p, 0, p, 1, m * 20});
}

}  // namespace

bool SheetForNumber(uint32_t number, TextureSheetId& sheet) {
    return number != 0 && SheetForStem(std::to_string(number).c_str(), sheet);
}

SheetPictures CollectTablePictures(int moonsWidth, int moonsHeight) {
    // InitGraphicsTables reads the loaded moons sheet, and a texture needs a
    // display; the tool cuts the moons sheet it is about to write instead.
    InitPictureTables(0, static_cast<uint32_t>(moonsWidth), static_cast<uint32_t>(moonsHeight));
    BuildItemTypeTable();

    SheetPictures out;
    AddTiles(out);
    AddCharacters(out);
    AddCreatures(out);
    AddEffects(out);
    AddGroundPictures(out);
    AddWindowPictures(out);
    return out;
}
