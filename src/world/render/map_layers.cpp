/*
 * Turns the map cells on screen into the frame's sprite commands: floor, objects, ground items,
 * cell effects and slot effects. DrawFloorLayer has to run first, because it fills the shared tile
 * ids and drawn rectangles and clears the cell flags that the later steps read or set.
 * TrackAnimatedObjects then matches the effect slots to those tiles. The remaining layer functions
 * take one cell at a time and append to the plan in call order, adding lights and pickable sprites
 * on the way.
 */
#include "world/render/map_layers.h"

#include <array>
#include <cstddef>

#include "data/sprite_frames.h"
#include "state/game_state.h"
#include "world/effects.h"
#include "world/render/creature_drawing.h"
#include "world/render/effect_drawing.h"
#include "world/render/picture_sheets.h"
#include "world/render/render_results.h"
#include "world/render/render_seams.h"
#include "world/render/sprite_commands.h"
#include "world/world_grid.h"

namespace {
// Does no range check: a negative cell would turn into a huge index, so callers test with
// IsScreenCell or loop over the screen cells.
constexpr std::size_t At(int cell) { return static_cast<std::size_t>(cell); }
bool IsScreenCell(int cell) { return cell >= 0 && cell < kScreenCellCount; }

struct DoorPair {
    uint16_t closed;
    uint16_t open;
};
// The open tile follows no fixed step from the closed one (629 goes to 631, but 693 to 688), so
// pairs are looked up, not computed.
constexpr std::array<DoorPair, 10> kDoors = {{
    {629, 631}, {633, 635}, {693, 688}, {694, 690}, {713, 711},
    {782, 781}, {810, 811}, {823, 824}, {1085, 1087}, {1088, 1090},
}};

// dx and dy count from the top left corner of the drawn picture. Tile 637 drawn at (100, 200) puts
// its light at (126, 214) with radius 15.
struct ObjectLight {
    uint16_t tile;
    int32_t dx;
    int32_t dy;
    int32_t radius;
};
constexpr std::array<ObjectLight, 20> kObjectLights = {{
    {618, 47, 104, 35}, {1081, 47, 104, 35}, {1083, 47, 104, 35},
    {619, 15, 104, 35}, {1082, 15, 104, 35}, {1084, 15, 104, 35},
    {637, 26, 14, 15},  {644, 39, 121, 30},  {972, 31, 17, 30},
    {983, 31, 17, 30},  {683, 27, 96, 25},   {692, 38, 98, 25},
    {736, 34, 65, 25},  {738, 32, 10, 25},   {784, 43, 101, 20},
    {852, 31, 62, 25},  {853, 34, 63, 25},   {854, 31, 63, 25},
    {1015, 31, 17, 20}, {1180, 52, 131, 30},
}};

// firstCode and lastCode are both included, so codes 211 to 227 share one entry. The ranges don't
// overlap, which gives an item at most one light.
struct ItemLight {
    int32_t firstCode;
    int32_t lastCode;
    int32_t dx;
    int32_t dy;
    int32_t radius;
};
constexpr std::array<ItemLight, 6> kItemLights = {{
    {8, 8, 31, 30, 8},     {50, 50, 31, 17, 30},  {59, 59, 30, 30, 12},
    {198, 198, 36, 28, 10}, {199, 199, 35, 20, 10}, {211, 227, 32, 32, 8},
}};

struct ItemShift {
    int32_t dx;
    int32_t dy;
};
// Where a ground item's picture is moved from the layer rule's place.
ItemShift GroundItemShift(int code) {
    switch (code) {
        case 15: case 20: case 31: case 46: case 74: case 194: return {0, 36};
        case 104: case 120: case 121: case 122: case 195: return {0, 20};
        case 97: return {0, 35};
        case 125: return {-23, 50};
        case 142: case 183: case 184: case 193: return {-5, 30};
        default: return {0, 0};
    }
}

// The doors that the top pass draws open under a creature.
bool OpensInTopPass(uint16_t tile) {
    switch (tile) {
        case 693: case 694: case 713: case 782: case 810: case 823: return true;
        default: return false;
    }
}
// These are the four closed doors of kDoors that OpensInTopPass leaves out; between them the two
// tests cover all ten. A door added to kDoors needs a place in one of them, or the top pass will
// paint it closed over a creature.
bool NeverRedrawnOnTop(uint16_t tile) { return tile == 629 || tile == 633 || tile == 1085 || tile == 1088; }

// Reads the tile ids stored by DrawFloorLayer, and expects a cell already known to be on screen.
bool IsObjectCell(int cell) {
    const uint16_t tile = CellTileIds()[At(cell)];
    return tile != 0 && GetTileDef(tile).isObject != 0;
}

PictureRect TilePicture(const TileDef& def) { return {def.left, def.top, def.width, def.height}; }

// Draws a tile's picture by the layer rule; returns its place.
SpritePlace DrawTileOnCell(FramePlan& target, SpritePart part, int cell, uint16_t tile) {
    const TileDef& def = GetTileDef(tile);
    const SpritePlace at = PlaceOnCell(ScreenCellRect(cell), def.width, def.height);
    DrawSprite(target.world, part, static_cast<int16_t>(cell), TileSheetTexture(static_cast<int32_t>(def.sheet)),
               TilePicture(def), at.x, at.y, false, 0);
    return at;
}

EffectRect ToEffectRect(const PictureRect& r) { return {r.left, r.top, r.width, r.height}; }
bool SameRect(const CellRect& a, const PictureRect& b) {
    return a.x == b.left && a.y == b.top && a.w == b.width && a.h == b.height;
}

// Effect ids from 60000 up belong to the animated map tiles. The cell number is added to the base,
// so cell 5 gives 60005 for a wheel and 60105 for a flame. The two ranges stay apart only while
// the screen has at most 100 cells.
constexpr uint16_t kFirstLocalEffectId = 60000;
constexpr uint16_t kWaterWheelEffectId = 60000;
constexpr uint16_t kFlameEffectId = 60100;
constexpr uint8_t kWaterWheelType = 100;
constexpr uint8_t kFlameType = 90;
constexpr uint16_t kWaterWheelTile = 666;
bool IsFlameTile(uint16_t tile) { return tile == 933 || tile == 971; }
}  // namespace

bool IsInSpecialTileRegion(int32_t row, int32_t col) { return row >= 1851 && row <= 1965 && col >= 997 && col <= 1098; }

// The player's position picks the sheet variant, not the tile's own, so the whole screen changes
// over together when the player crosses the region's border.
TextureSheetId TileSheetTexture(int32_t sheetNumber) {
    const PlayerState& player = GetPlayerState();
    return TileSheetFor(sheetNumber, IsInSpecialTileRegion(player.row, player.col));
}

// A tile that isn't a closed door comes back unchanged, open doors included, so callers can
// compare the result with the input to see whether a door opened.
uint16_t OpenDoorTile(uint16_t tile) {
    for (const DoorPair& door : kDoors)
        if (door.closed == tile) return door.open;
    return tile;
}

bool IsDoorTile(uint16_t tile) {
    for (const DoorPair& door : kDoors)
        if (door.closed == tile || door.open == tile) return true;
    return false;
}

bool IsLightGivingTile(uint16_t tile) {
    for (const ObjectLight& light : kObjectLights)
        if (light.tile == tile) return true;
    return false;
}

bool CellHasCreature(int cell) { return IsScreenCell(cell) && GetVisibleCells().drawType[At(cell)] != 0; }

// Near the map's edge the result can be negative or past the last row, so it must not be used as
// an unchecked index.
int32_t CellWorldRow(int cell) { return int32_t{GetPlayerState().row} + ScreenCellRowOffset(cell); }
int32_t CellWorldCol(int cell) { return int32_t{GetPlayerState().col} + ScreenCellColOffset(cell); }

void AddPickableSprite(int cell, DrawnSpriteKind kind, const CellRect& drawn, const PictureRect& source,
                       TextureSheetId sheet) {
    DrawnSprite sprite;
    sprite.cell = cell;
    sprite.worldRow = CellWorldRow(cell);
    sprite.worldCol = CellWorldCol(cell);
    sprite.x = drawn.x;
    sprite.y = drawn.y;
    sprite.width = drawn.w;
    sprite.height = drawn.h;
    sprite.source = source;
    sprite.sheet = sheet;
    sprite.kind = kind;
    // The cell is used as an index just for creatures, so it must be on screen for that kind.
    // Other kinds keep the default creature fields.
    if (kind == DrawnSpriteKind::kCreature) {
        const VisibleCellTable& cells = GetVisibleCells();
        sprite.creatureId = cells.creatureId[At(cell)];
        sprite.drawType = cells.drawType[At(cell)];
    }
    AddDrawnSprite(sprite);
}

void DrawFloorLayer(FramePlan& target, FrameRenderState& frame) {
    const VisibleCellTable& cells = GetVisibleCells();
    for (int i = 0; i < kScreenCellCount; ++i) {
        // Flags start from zero here, so TrackAnimatedObjects has to come after this pass or its
        // marks would be lost.
        frame.cellHasEffect[At(i)] = 0;
        frame.cellHasContent[At(i)] = 0;
        const PictureRect box = ScreenCellRect(i);
        // Starts as the plain cell rectangle. DrawProjectiles later takes a difference from it as
        // a sign that a creature's drawing has moved it.
        CellDrawRect()[At(i)] = CellRect{box.left, box.top, box.width, box.height};

        // Both sides of the map are tested: a view near its edge has cells
        // at negative rows and columns as well as past 2999.
        const uint16_t tile = GetWorldTile(CellWorldRow(i), CellWorldCol(i));
        CellTileIds()[At(i)] = tile;
        // The tile test comes first, so a random number is drawn just for tiles 1106 to 1108, once
        // per such cell.
        if (tile >= 1106 && tile <= 1108 && GetRenderSeams().randomInRange(1, 800) == 1)
            GetRenderSeams().playSoundFromGroup(63);

        const TileDef& def = GetTileDef(tile);
        // Set before the skips below, so a cell with no tile or no floor still counts when an
        // item, effect or creature is on it.
        if (def.isObject != 0 || cells.groundItem[At(i)] != 0 || cells.effectCode[At(i)] != 0 || CellHasCreature(i))
            frame.cellHasContent[At(i)] = 1;

        if (tile == 0) continue;
        const TileDef* floor = &def;
        // An object tile gets the floor of its base tile here, and its own picture comes from
        // DrawObjectLayer. With no base tile, both floor and overlay are skipped.
        if (def.isObject != 0) {
            if (def.baseTile == 0) continue;
            floor = &GetTileDef(static_cast<int32_t>(def.baseTile));
        }
        // The floor's bottom edge is lined up with the cell's: a cell at top 100, 64 high, with a
        // floor 80 high, draws at 100 + 64 - 80 = 84.
        DrawSprite(target.world, SpritePart::kFloor, static_cast<int16_t>(i),
                   TileSheetTexture(static_cast<int32_t>(floor->sheet)), TilePicture(*floor), box.left,
                   box.top + box.height - floor->height, false, 0);
        const uint16_t overlay = cells.groundOverlay[At(i)];
        if (overlay >= 1 && overlay <= kGroundOverlayCount)
            DrawSprite(target.world, SpritePart::kGroundOverlay, static_cast<int16_t>(i), SHEET_5182,
                       GroundOverlayPicture(overlay), box.left, box.top, false, 0);
    }
}

void TrackAnimatedObjects(FrameRenderState& frame) {
    ActiveEffectTable& slots = GetActiveEffects();
    for (ActiveEffect& slot : slots) {
        // Lower ids, including 0 for a free slot, are not made by this function and are left
        // alone.
        if (slot.effectId < kFirstLocalEffectId) continue;
        bool stays = false;
        if (slot.targetCell < kScreenCellCount) {
            const uint16_t tile = CellTileIds()[slot.targetCell];
            stays = (slot.effectType == kWaterWheelType && tile == kWaterWheelTile) ||
                    (slot.effectType == kFlameType && IsFlameTile(tile));
        }
        // When the view moves, a cell may hold another tile. Its slot is freed here, before the
        // search below, so it can be taken again in the same call.
        if (!stays) {
            slot.effectId = 0;
            slot.effectType = 0;
            slot.sourceCell = 0;
            slot.targetCell = 0;
        }
    }
    for (int i = 0; i < kScreenCellCount; ++i) {
        const uint16_t tile = CellTileIds()[At(i)];
        uint16_t id = 0;
        uint8_t type = 0;
        if (tile == kWaterWheelTile) {
            id = static_cast<uint16_t>(kWaterWheelEffectId + i);
            type = kWaterWheelType;
        } else if (IsFlameTile(tile)) {
            id = static_cast<uint16_t>(kFlameEffectId + i);
            type = kFlameType;
        } else {
            continue;
        }
        // Without this test a wheel or flame that stays in view would take a further slot on each
        // call until none were left.
        bool held = false;
        for (const ActiveEffect& slot : slots) held = held || (slot.effectId == id && slot.effectType == type);
        if (held) continue;
        // Takes the first free slot. If all are in use the tile goes without its effect, and the
        // next call tries again.
        for (ActiveEffect& slot : slots) {
            if (slot.effectId != 0) continue;
            slot.effectId = id;
            slot.effectType = type;
            slot.sourceCell = static_cast<uint8_t>(i);
            slot.targetCell = static_cast<uint8_t>(i);
            break;
        }
    }
    // Covers all slots, not just the ones set above. Free slots are passed on too, with id 0, but
    // mark no cell.
    for (int k = 0; k < kEffectSlotCount; ++k) {
        const ActiveEffect& slot = slots[At(k)];
        SetEffectSlot(k, slot.effectId, slot.effectType);
        // A free slot's cells are 0 and stand for nothing.
        if (slot.effectId != 0 && slot.targetCell < kScreenCellCount) {
            frame.cellHasEffect[slot.targetCell] = 1;
            frame.cellHasContent[slot.targetCell] = 1;
        }
    }
}

void DrawObjectLayer(FramePlan& target, FrameRenderState& frame, int cell) {
    if (!IsScreenCell(cell) || !IsObjectCell(cell)) return;
    const uint16_t mapTile = CellTileIds()[At(cell)];
    uint16_t tile = mapTile;
    if (CellHasCreature(cell)) {
        tile = OpenDoorTile(mapTile);
        if (tile != mapTile) ++frame.openDoorCount;
    }
    const SpritePlace at = DrawTileOnCell(target, SpritePart::kObject, cell, tile);
    // Matches the tile as drawn, after a door has opened, and not the one stored in the map.
    for (const ObjectLight& light : kObjectLights)
        if (light.tile == tile) AddFrameLight(frame, at.x + light.dx, at.y + light.dy, light.radius);

    if (IsTreeTile(tile) || IsRockTile(tile)) {
        const TileDef& def = GetTileDef(tile);
        AddPickableSprite(cell, DrawnSpriteKind::kTreeOrRock, CellRect{at.x, at.y, def.width, def.height},
                          TilePicture(def), TileSheetTexture(static_cast<int32_t>(def.sheet)));
    }
}

void DrawItemLayer(FramePlan& target, FrameRenderState& frame, int cell) {
    if (!IsScreenCell(cell)) return;
    const int code = GetVisibleCells().groundItem[At(cell)];
    if (code < 1 || code >= kGroundItemCodeCount) return;
    // Comes before the picture test, so an item without a picture still counts as lying under the
    // player.
    if (cell == kPlayerScreenCell && code != 8) SetItemUnderPlayer(true);
    const PictureRect picture = GroundItemImage(code);
    if (IsEmptyRect(picture)) return;

    SpritePlace at = PlaceOnCell(ScreenCellRect(cell), picture.width, picture.height);
    // Lights are placed before the shift below. No code has both a light and a shift now; one that
    // did would have its light at the unshifted place.
    for (const ItemLight& light : kItemLights)
        if (code >= light.firstCode && code <= light.lastCode)
            AddFrameLight(frame, at.x + light.dx, at.y + light.dy, light.radius);
    const ItemShift shift = GroundItemShift(code);
    at.x += shift.dx;
    at.y += shift.dy;

    const int32_t tint = GroundItemTintPreset(code);
    const bool sparkles = GroundItemSparkle(code) != 0;
    DrawSprite(target.world, SpritePart::kItem, static_cast<int16_t>(cell), GroundItemSheet(code), picture, at.x, at.y,
               tint != 0 && sparkles, tint);
    if (sparkles) {
        // Centred on the shifted picture: an item 40 wide and a sparkle 20 wide give an offset of
        // 10. A larger sparkle gets a negative offset and stays centred.
        const PictureRect sparkle = SparkleFrame(AnimationFrame());
        DrawSprite(target.world, SpritePart::kSparkle, static_cast<int16_t>(cell), SHEET_5182, sparkle,
                   at.x + (picture.width - sparkle.width) / 2, at.y + (picture.height - sparkle.height) / 2, false, 0);
    }
}

void DrawEffectLayer(FramePlan& target, int cell, bool over) {
    if (!IsScreenCell(cell)) return;
    const int code = GetVisibleCells().effectCode[At(cell)];
    // Codes 1 to 49 belong to the pass under and codes from 51 up to the pass over; 50 is drawn by
    // neither.
    const bool drawn = over ? code >= 51 : (code >= 1 && code <= 49);
    if (!drawn) return;
    const PictureRect picture = CellEffectPicture(code);  // codes past the table read as no picture
    if (IsEmptyRect(picture)) return;
    SpritePlace at = PlaceOnCell(ScreenCellRect(cell), picture.width, picture.height);
    if (over && code == 51) at.y -= 20;
    DrawSprite(target.world, over ? SpritePart::kEffectOver : SpritePart::kEffectUnder, static_cast<int16_t>(cell),
               SHEET_5300, picture, at.x, at.y, false, 0);
}

void DrawTopLayer(FramePlan& target, FrameRenderState&, int cell) {
    if (!IsScreenCell(cell) || !IsObjectCell(cell)) return;
    const VisibleCellTable& cells = GetVisibleCells();
    const bool creature = CellHasCreature(cell);
    const uint16_t effect = cells.effectCode[At(cell)];
    // The object is painted a second time so that it covers what was drawn on its cell since.
    // Effects from 51 up don't call for this by themselves. Lights and pickable sprites are not
    // added again.
    if (!creature && cells.groundItem[At(cell)] == 0 && !(effect >= 1 && effect <= 49)) return;
    uint16_t tile = CellTileIds()[At(cell)];
    if (NeverRedrawnOnTop(tile)) return;
    // Needs a creature: tile 693 is drawn as 688 under one, but stays 693 when just an item lies
    // there.
    if (creature && OpensInTopPass(tile)) tile = OpenDoorTile(tile);
    DrawTileOnCell(target, SpritePart::kTop, cell, tile);
}

void DrawProjectiles(FramePlan& target, FrameRenderState& frame, int cell) {
    const ActiveEffectTable& slots = GetActiveEffects();
    for (int k = 0; k < kEffectSlotCount; ++k) {
        const ActiveEffect& slot = slots[At(k)];
        // An effect is drawn on its target cell's turn, whatever cell it starts from.
        if (slot.effectId == 0 || slot.targetCell != cell) continue;
        if (slot.targetCell >= kScreenCellCount || slot.sourceCell >= kScreenCellCount) continue;
        EffectDrawRequest request;
        request.slot = k;
        request.effectId = slot.effectId;
        request.effectType = slot.effectType;
        request.targetCell = slot.targetCell;
        request.sourceCell = slot.sourceCell;
        request.targetGeometry = ToEffectRect(ScreenCellRect(slot.targetCell));
        request.sourceGeometry = ToEffectRect(ScreenCellRect(slot.sourceCell));
        request.targetHasCreature = CellHasCreature(slot.targetCell);
        request.sourceHasCreature = CellHasCreature(slot.sourceCell);
        // A creature whose drawing left the cell's rectangle already carries
        // its step in CellDrawRect; one drawn on the cell gets it added.
        auto drawn = [&](int c, bool creature) {
            EffectRect r = CellDrawRect()[At(c)];
            // Adding the step to a rectangle that already carries it would count it twice. For an
            // unmoved cell at x 100 and a step of 8, the effect uses 108.
            if (creature && SameRect(CellDrawRect()[At(c)], ScreenCellRect(c))) {
                const StepOffset step = CreatureStepOffset(c, frame.offsetX, frame.offsetY);
                r.x += step.dx;
                r.y += step.dy;
            }
            return r;
        };
        request.targetRect = drawn(slot.targetCell, request.targetHasCreature);
        request.sourceRect = drawn(slot.sourceCell, request.sourceHasCreature);
        request.targetX = request.targetRect.x + request.targetRect.w / 2;
        // The aim point lies 7 pixels above the middle: a rectangle at top 100, 64 high, gives 100
        // + (64 - 14) / 2 = 125.
        request.targetY = request.targetRect.y + (request.targetRect.h - 14) / 2;
        request.sourceX = request.sourceRect.x + request.sourceRect.w / 2;
        request.sourceY = request.sourceRect.y + (request.sourceRect.h - 14) / 2;

        SpriteCommand command;
        command.part = SpritePart::kEffect;
        command.cell = static_cast<int16_t>(cell);
        // For this part, source.left holds an index into target.effects, not a picture position.
        // It must be read before the push_back below: with two requests stored, the new one gets
        // 2. The result of DrawEffect is pushed alongside, one per request, to keep both lists in
        // step.
        command.source.left = static_cast<int32_t>(target.effects.size());
        target.effects.push_back(request);
        target.effectDrawn.push_back(DrawEffect(target.effectShapes, request));
        target.world.push_back(command);
    }
}
