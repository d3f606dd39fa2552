/*
 * Turns the creature of one screen cell into sprite commands of the frame plan. DrawCreature reads
 * the visible-cell table, settles a Pose of direction, phase and step, and hands it to
 * DrawCharacter for the character shapes or to DrawMonster for other species. Both write the
 * cell's entry in CellDrawRect and return the picture they used. DrawCreature then registers that
 * picture for picking, places the status bar from the same rectangle and last of all shortens it,
 * so these steps must keep their order.
 */
#include "world/render/creature_drawing.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/sprite_frames.h"
#include "data/tile_defs.h"
#include "state/game_state.h"
#include "world/render/map_layers.h"
#include "world/render/picture_sheets.h"
#include "world/render/render_results.h"
#include "world/render/sprite_commands.h"

namespace {
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Pixel shifts by stepDirection. Straight steps move 24 on one axis, diagonal ones 16 on both:
// direction 3 goes 16 right and 16 up. Entry 4 is no step.
constexpr std::array<StepOffset, 9> kStepOffsets = {{
    {0, -24}, {-16, -16}, {-24, 0}, {16, -16}, {0, 0}, {-16, 16}, {24, 0}, {16, 16}, {0, 24},
}};

struct SpeciesTintRow {
    int32_t tint;
    // A shorter list is filled up with zeros, which SpeciesTint skips so that species 0 cannot
    // match them.
    std::array<uint8_t, 7> species;
};
// No species stands in two rows, so the order of the rows does not matter. A species added twice
// would take the tint of the first row that has it.
constexpr std::array<SpeciesTintRow, 15> kSpeciesTints = {{
    {1, {10, 28, 36, 58, 65, 72, 83}},
    {2, {17}},
    {3, {11, 27, 59, 64, 71}},
    {4, {18}},
    {5, {19, 44, 73, 80, 88}},
    {6, {20, 45, 48, 86}},
    {7, {21}},
    {8, {7, 24, 60, 63}},
    {9, {40, 61, 66, 78, 79}},
    {10, {41, 75, 76, 77}},
    {11, {49}},
    {13, {92}},
    {14, {93}},
    {15, {95}},
    {16, {96}},
}};

// These take their phase from BlinkPhase instead of their step, so they are animated while
// standing still too.
bool IsBlinkingSpecies(int32_t t) { return t == 15 || t == 25 || t == 29 || t == 74 || t == 94 || t == 96; }
bool IsCharacterShape(int32_t t) { return t == 1 || t == 2 || t == 99; }

// The two species groups drawn from a corner offset instead of centred.
constexpr std::array<int32_t, 8> kLargeOffX = {-63, -78, -75, -86, -60, -42, -38, -45};
// Indexed by direction 0 to 7 and added to the cell's top left corner: direction 4 draws 60 left
// of it and 58 above.
constexpr std::array<int32_t, 8> kLargeOffY = {-80, -78, -58, -56, -58, -60, -75, -99};
constexpr std::array<int32_t, 8> kSpecies62OffX = {-48, -63, -50, -65, -53, -40, -50, -55};
constexpr std::array<int32_t, 8> kSpecies62OffY = {-80, -78, -70, -65, -60, -70, -82, -82};
bool UsesLargeOffsets(int32_t t) { return t == 10 || t == 11 || t == 28 || t == 40 || t == 49 || t == 76; }

// The direction must stay within 0 to 7, as it indexes the eight-entry offset tables. Except for
// blinking species, phase 0 is standing, 1 is stepping and 2 is a stance facing.
struct Pose {
    int direction = 4;
    int phase = 0;
    StepOffset step;
};

// What the monster and character drawers leave for the pass: the picture
// registered for picking.
struct DrawnPicture {
    TextureSheetId sheet = SHEET_COUNT;
    PictureRect source;
};

// Gives SHEET_COUNT for a number without a sheet, whatever the lookup left in its output.
TextureSheetId SheetOf(uint32_t number) {
    TextureSheetId sheet = SHEET_COUNT;
    return SheetOfNumber(number, sheet) ? sheet : SHEET_COUNT;
}

// Picks the picture by the species' draw kind, places it, queues it and records its rectangle,
// step included.
DrawnPicture DrawMonster(FramePlan& target, int cell, int32_t species, const Pose& pose) {
    const CreatureFrames& entry = GetCreatureFrames(species);
    DrawnPicture picture;
    picture.sheet = SheetOf(entry.sheet);
    switch (entry.draw) {
        case CreatureDraw::kDefault:
            // Three frames a direction: direction 4 in phase 1 reads frame 13. The cap of 2 keeps
            // a larger phase out of the next direction's frames.
            picture.source = DefaultCreatureFrame(3 * pose.direction + std::min(pose.phase, 2));
            break;
        case CreatureDraw::kFallback:
            picture.source = DefaultCreatureFrame(kFallbackFirstFrame + FastFrame());
            break;
        case CreatureDraw::kFrames:
            picture.source = DirectionFrame(entry.frames, pose.direction, pose.phase);
            break;
        case CreatureDraw::kSinglePicture:
            picture.source = entry.single;
            break;
        case CreatureDraw::kTilePicture: {
            const TileDef& def = GetTileDef(species);
            picture.source = {def.left, def.top, def.width, def.height};
            // The picture comes from the tile definitions, so the sheet found above is replaced
            // with the tile's own.
            picture.sheet = TileSheetTexture(static_cast<int32_t>(def.sheet));
            break;
        }
    }
    const PictureRect box = ScreenCellRect(cell);
    const int32_t pw = picture.source.width, ph = picture.source.height;
    int32_t x = 0, y = 0;
    if (UsesLargeOffsets(species)) {
        x = box.left + kLargeOffX[At(pose.direction)];
        y = box.top + kLargeOffY[At(pose.direction)];
    } else if (species == 62) {
        x = box.left + kSpecies62OffX[At(pose.direction)];
        y = box.top + kSpecies62OffY[At(pose.direction)];
    } else {
        // Centred across the cell and standing on its bottom edge, so a tall picture grows
        // upwards. A picture 96 wide over a box 64 wide starts 16 to the left of it.
        x = box.left - (pw - box.width) / 2;
        y = box.top + box.height - ph;
        // Down is positive: these species are set lower than the cell's bottom edge.
        if (species == 26 || species == 27 || species == 41) y += 21;
        if (species == 32 || species == 42 || species == 43) y += 5;
    }
    // Added after either way of placing, so a stepping creature moves the same whichever offsets
    // it uses.
    x += pose.step.dx;
    y += pose.step.dy;
    DrawSprite(target.world, SpritePart::kMonster, static_cast<int16_t>(cell), picture.sheet, picture.source, x, y,
               false, SpeciesTint(species));
    // Recorded at full height; DrawCreature still needs that before it trims the entry.
    CellDrawRect()[At(cell)] = CellRect{x, y, pw, ph};
    return picture;
}

// ---- Characters -------------------------------------------------------------

struct CharacterSheets {
    // Follows gender and body type, while the two sheets below follow gender alone.
    TextureSheetId body;
    TextureSheetId bodyLayers;  // cloth legs and torso frames A to E
    TextureSheetId leather;
};

CharacterSheets SheetsFor(bool female, uint16_t bodyType) {
    CharacterSheets sheets{female ? SHEET_5225 : SHEET_5227, female ? SHEET_5225 : SHEET_5227,
                           female ? SHEET_7090 : SHEET_7080};
    // Types 2 to 5 replace the body sheet only; any other type keeps the sheet that the cloth
    // layers use as well.
    switch (bodyType) {
        case 2: sheets.body = female ? SHEET_8095 : SHEET_8094; break;
        case 3: sheets.body = female ? SHEET_8097 : SHEET_8096; break;
        case 4: sheets.body = female ? SHEET_8099 : SHEET_8098; break;
        case 5: sheets.body = female ? SHEET_8101 : SHEET_8100; break;
        default: break;
    }
    return sheets;
}

// Where every layer of one character is drawn.
struct CharacterDraw {
    FramePlan& target;
    int16_t cell;
    // One top left corner for all layers of the figure, with the step already added.
    int32_t x;
    int32_t y;
    int direction;
};

// Item colour 0 or 9, and a colour with no preset, draw the layer plainly.
void DrawTintedLayer(const CharacterDraw& at, SpritePart part, const PictureRect& picture, TextureSheetId sheet,
                     int32_t colour) {
    if (!HasTintPreset(colour)) {
        DrawSprite(at.target.world, part, at.cell, sheet, picture, at.x, at.y, false, 0);
        return;
    }
    DrawColorizedSprite(at.target.world, part, at.cell, sheet, picture, at.x, at.y, false, TintPreset(colour),
                        kDefaultSkipThreshold);
}

void DrawPlainLayer(const CharacterDraw& at, SpritePart part, const PictureRect& picture, TextureSheetId sheet) {
    DrawSprite(at.target.world, part, at.cell, sheet, picture, at.x, at.y, false, 0);
}

// One table layer: frame w of its direction (single-frame tables read frame 0).
PictureRect LayerFrame(int layer, int direction, int frame) {
    return DirectionFrame(GetCharacterLayer(layer).frames, direction, frame);
}

// Hair styles 0 (none) and 1 are the two entries of a direction; a higher
// style would read into the next direction's entries and draws nothing.
constexpr int kHairStylesPerDirection = 2;
void DrawHair(const CharacterDraw& at, bool female, uint16_t style, uint16_t colour) {
    // With two entries a direction only style 1 gets past this, and the style then serves as the
    // frame number.
    if (style == 0 || style >= kHairStylesPerDirection) return;
    DrawTintedLayer(at, SpritePart::kHair, LayerFrame(female ? kHairAltLayer : kHairLayer, at.direction, style),
                    SHEET_5184, colour);
}

void DrawBackLayer(const CharacterDraw& at, uint16_t itemId, int w) {
    // Looked up before the test for id 0, so GetItemType has to accept 0, as it must in
    // DrawHeadLayer.
    const ItemType& item = GetItemType(itemId);
    if (itemId == 0 || (item.category != 18 && item.category != 50)) return;
    DrawTintedLayer(at, SpritePart::kBack, LayerFrame(kFeetLayer, at.direction, w), SHEET_5180, item.colour);
}

// An armour table chosen by base type (FindLegsArmourLayer and its
// neighbours): the leather tables lie on the gender's leather sheet, the
// others on 5180; black plate, chain legs and the wooden shield keep their
// natural colour, the rest take the item's. Single-frame tables read frame 0
// whatever w is.
void DrawArmourLayer(const CharacterDraw& at, const CharacterSheets& sheets, SpritePart part, int layer, int w,
                     int32_t colour) {
    // Must come before LayerFrame, which would take kNoLayer for the index of a table.
    if (layer == kNoLayer) return;
    const bool leather = layer == kLeatherLegsLayer || layer == kLeatherTorsoLayer || layer == kLeatherArmsLayer;
    const bool natural = layer == kMetalLegs63Layer || layer == kMetalLegs83Layer || layer == kMetalTorso57Layer ||
                         layer == kMetalArms86Layer || layer == kShield82Layer;
    const PictureRect picture = LayerFrame(layer, at.direction, w);
    const TextureSheetId sheet = leather ? sheets.leather : SHEET_5180;
    if (natural)
        DrawPlainLayer(at, part, picture, sheet);
    else
        DrawTintedLayer(at, part, picture, sheet, colour);
}

// Category 8 is drawn from the pants layer on the gender's sheet in the item's colour. Other items
// go by base type and draw nothing when no table fits.
void DrawLegsLayer(const CharacterDraw& at, const CharacterSheets& sheets, uint16_t itemId, int w) {
    if (itemId == 0) return;
    const ItemType& item = GetItemType(itemId);
    if (item.category == 8)
        DrawTintedLayer(at, SpritePart::kLegs, LayerFrame(kPantsLayer, at.direction, w), sheets.bodyLayers, item.colour);
    else
        DrawArmourLayer(at, sheets, SpritePart::kLegs, FindLegsArmourLayer(item.baseType), w, item.colour);
}

// The robe sheets: protection and resistance robes with the variant flag,
// and resistance robes without it.
bool RobeSheet(uint16_t itemId, bool variant, bool female, TextureSheetId& sheet) {
    // The variant tests come before the plain resistance test; the other way round, a variant
    // resistance robe would end on sheet 3 or 4. A protection robe without the flag gives false,
    // and sheet is left as it was.
    if (IsRobeOfProtection(itemId) && variant) sheet = female ? SHEET_5 : SHEET_1;
    else if (IsRobeOfResistance(itemId) && variant) sheet = female ? SHEET_6 : SHEET_2;
    else if (IsRobeOfResistance(itemId)) sheet = female ? SHEET_4 : SHEET_3;
    else return false;
    return true;
}

// The category decides first; only items of the remaining categories are looked up as armour by
// base type.
void DrawTorsoLayer(const CharacterDraw& at, const CharacterSheets& sheets, uint16_t itemId, bool variant,
                    bool female, int w) {
    if (itemId == 0) return;
    const ItemType& item = GetItemType(itemId);
    const int d = at.direction;
    const SpritePart part = SpritePart::kTorso;
    TextureSheetId robe = SHEET_COUNT;
    switch (item.category) {
        case 40: DrawPlainLayer(at, part, LayerFrame(kRoyalRobeLayer, d, w), sheets.bodyLayers); return;
        case 38: DrawPlainLayer(at, part, LayerFrame(kSpecialRobeLayer, d, w), sheets.bodyLayers); return;
        case 6: DrawTintedLayer(at, part, LayerFrame(kRobeLayer, d, w), sheets.bodyLayers, item.colour); return;
        case 43:
            // robe holds a sheet only when this returns true; otherwise the item is drawn as an
            // ordinary robe.
            if (RobeSheet(itemId, variant, female, robe))
                DrawTintedLayer(at, part, LayerFrame(kMagicRobeLayer, d, w), robe, item.colour);
            else
                DrawTintedLayer(at, part, LayerFrame(kRobeLayer, d, w), sheets.bodyLayers, item.colour);
            return;
        case 54: DrawPlainLayer(at, part, LayerFrame(kWhiteRobeLayer, d, w), sheets.bodyLayers); return;
        // Frame 0 whatever w is: the shirt does not follow the walking phase.
        case 7: DrawTintedLayer(at, part, LayerFrame(kShirtLayer, d, 0), sheets.bodyLayers, item.colour); return;
        default: break;
    }
    DrawArmourLayer(at, sheets, part, FindTorsoArmourLayer(item.baseType), w, item.colour);
}

void DrawArmsLayer(const CharacterDraw& at, const CharacterSheets& sheets, uint16_t itemId, int w) {
    if (itemId == 0) return;
    const ItemType& item = GetItemType(itemId);
    DrawArmourLayer(at, sheets, SpritePart::kArms, FindArmsArmourLayer(item.baseType, itemId), w, item.colour);
}

// Head tables of the picture data, by their place in it: which ones show the
// hair under them and which take the item's colour.
constexpr int kClosedHelmetTable = 1;
constexpr int kHatATable = 9;
constexpr int kHatBTable = 10;
constexpr int kCrownTable = 11;

// Hair is queued before the head piece, so that a hat or crown goes over it. A bare head, or an
// item with no head table, gives table -1 and shows hair alone.
void DrawHeadLayer(const CharacterDraw& at, uint16_t itemId, bool female, uint16_t hairStyle, uint16_t hairColour) {
    const ItemType& item = GetItemType(itemId);
    const int table = itemId == 0 ? -1 : FindHeadTable(item.baseType, item.category);
    const bool hair = table < 0 || table == kHatATable || table == kHatBTable || table == kCrownTable;
    if (hair) DrawHair(at, female, hairStyle, hairColour);
    if (table < 0) return;
    const PictureRect picture = DirectionFrame(GetHeadTable(table).frames, at.direction, 0);
    // A crown leaves the hair visible like the hats do, but keeps its natural colour.
    if (table == kClosedHelmetTable || table == kHatATable || table == kHatBTable)
        DrawTintedLayer(at, SpritePart::kHead, picture, SHEET_5184, item.colour);
    else
        DrawPlainLayer(at, SpritePart::kHead, picture, SHEET_5184);
}

void DrawShieldLayer(const CharacterDraw& at, const CharacterSheets& sheets, uint16_t itemId) {
    if (itemId == 0) return;
    const ItemType& item = GetItemType(itemId);
    DrawArmourLayer(at, sheets, SpritePart::kShield, FindShieldLayer(item.baseType), 0, item.colour);
}

void DrawWeaponLayer(const CharacterDraw& at, uint16_t itemId, int w) {
    if (itemId == 0) return;
    const int table = FindWeaponTable(GetItemType(itemId).baseType);
    if (table < 0) return;
    // Weapons have one frame for standing and walking and a second for pose 2, so w 0 and 1 both
    // read frame 0.
    DrawPlainLayer(at, SpritePart::kWeapon, DirectionFrame(GetWeaponTable(table).frames, at.direction, w == 2 ? 1 : 0),
                   SHEET_5144);
}

// The recorded height of every character, whatever the height of its body frame.
constexpr int32_t kCharacterHeight = 103;
// The layers are drawn this far below the recorded rectangle's top.
constexpr int32_t kCharacterDrop = 5;

// Works out the pose, records the rectangle, then queues either a ghost or the body with its worn
// layers. The returned body or ghost picture is the one registered for picking, so worn items do
// not count there.
DrawnPicture DrawCharacter(FramePlan& target, int cell, const Pose& pose) {
    const VisibleCellTable& cells = GetVisibleCells();
    const CellAppearance& look = cells.appearance[At(cell)];
    const bool female = look[kAppearanceGender] != 0;
    const uint16_t bodyType = look[kAppearanceBodyType];
    const bool ghost = cells.hpPercent[At(cell)] == 0;

    // Stance 0 leaves the phase alone, 1 forces standing, and 2 or more forces pose 2, or pose 0
    // for a ghost.
    const uint16_t stance = look[kAppearanceStance];
    int b = pose.phase;
    if (stance == 1) b = 0;
    if (stance >= 2) b = ghost ? 0 : 2;
    // b picks the body frame and w the frame of the worn layers. They differ only in pose 2 with a
    // body type other than 0 and 1: b becomes 3 while w stays 2.
    int w = b;
    if (b == 2) {
        w = 2;
        if (bodyType != 0 && bodyType != 1) b = 3;
    }

    const CharacterSheets sheets = SheetsFor(female, bodyType);
    const PictureRect bodyFrame = LayerFrame(kBodyLayer, pose.direction, b);
    const PictureRect box = ScreenCellRect(cell);
    const int32_t pw = bodyFrame.width;
    const CellRect drawn{box.left + pose.step.dx - (pw - box.width) / 2,
                         box.top + box.height + pose.step.dy - kCharacterHeight, pw, kCharacterHeight};
    // Written before the ghost branch returns, because DrawCreature reads the entry for ghosts
    // too.
    CellDrawRect()[At(cell)] = drawn;
    const CharacterDraw at{target, static_cast<int16_t>(cell), drawn.x, drawn.y + kCharacterDrop, pose.direction};

    if (ghost) {
        // The ghost tables hold two poses a direction; the stance poses 2 and
        // 3 show the second.
        const PictureRect picture = LayerFrame(female ? kGhostAltLayer : kGhostLayer, pose.direction, std::min(b, 1));
        DrawPlainLayer(at, SpritePart::kGhost, picture, SHEET_5550);
        return {SHEET_5550, picture};
    }

    // The body goes first and the weapon last; a layer moved in this sequence is queued over or
    // under different ones.
    DrawPlainLayer(at, SpritePart::kBody, bodyFrame, sheets.body);
    DrawBackLayer(at, look[kAppearanceFeet], w);
    DrawLegsLayer(at, sheets, look[kAppearanceLegs], w);
    DrawTorsoLayer(at, sheets, look[kAppearanceTorso], cells.variant[At(cell)], female, w);
    DrawArmsLayer(at, sheets, look[kAppearanceArms], w);
    DrawHeadLayer(at, look[kAppearanceHead], female, look[kAppearanceHairStyle], look[kAppearanceHairColour]);
    DrawShieldLayer(at, sheets, look[kAppearanceShield]);
    DrawWeaponLayer(at, look[kAppearanceWeapon], w);
    return {sheets.body, bodyFrame};
}
}  // namespace

StepOffset CreatureStepOffset(int cell, int32_t offsetX, int32_t offsetY) {
    if (cell == kPlayerScreenCell) return {offsetX, offsetY};
    if (cell < 0 || cell >= kScreenCellCount) return {};
    const uint8_t step = GetVisibleCells().stepDirection[At(cell)];
    // Keeps values past the table, which mean standing still, from reading beyond its end.
    if (step >= kStepOffsets.size()) return {};
    return kStepOffsets[step];
}

// The result is within 0 to 7 for any input, as the offset tables need: 12 gives 2, while 8, 9 and
// 18 give 4.
int CreatureDirection(uint16_t facing) {
    if (facing <= 7) return facing;
    if (facing >= 10 && facing <= 17) return facing - 10;
    return 4;
}

int32_t SpeciesTint(int32_t species) {
    for (const SpeciesTintRow& row : kSpeciesTints)
        for (uint8_t s : row.species)
            if (s != 0 && s == species) return row.tint;
    return 0;
}

// A cell outside the screen or with draw type 0 leaves the plan and the cell's rectangles
// untouched.
void DrawCreature(FramePlan& target, FrameRenderState& frame, int cell) {
    if (cell < 0 || cell >= kScreenCellCount) return;
    const VisibleCellTable& cells = GetVisibleCells();
    const int32_t t = cells.drawType[At(cell)];
    if (t == 0) return;
    const uint16_t facing = cells.facing[At(cell)];

    Pose pose;
    pose.direction = CreatureDirection(facing);
    // Tested first, so a blinking species blinks even in the player's own cell.
    if (IsBlinkingSpecies(t)) {
        pose.phase = BlinkPhase();
    } else if (cell == kPlayerScreenCell) {
        const StepScroll& scroll = GetStepScroll();
        // Without a scroll offset the player stands; during a step the parity chooses between
        // frames 0 and 1, so that successive steps can differ.
        pose.phase = frame.offsetX == 0 && frame.offsetY == 0 ? 0 : (scroll.stepParity != 0 ? 1 : 0);
    } else if (facing >= 10 && facing <= 17) {
        // A stance facing wins over stepping: such a creature keeps pose 2 while it moves.
        pose.phase = 2;
    } else {
        pose.phase = cells.stepDirection[At(cell)] == kStandingStill ? 0 : 1;
    }
    pose.step = CreatureStepOffset(cell, frame.offsetX, frame.offsetY);

    DrawnPicture picture;
    if (IsCharacterShape(t)) {
        const TileDef& ground = GetTileDef(CellTileIds()[At(cell)]);
        // Only character shapes get the water picture. It is queued before the figure, to lie
        // beneath it, and moves along with the figure's step.
        if (ground.water != 0) {
            const TileDef& water = GetTileDef(kWaterFigureTile);
            const PictureRect box = ScreenCellRect(cell);
            DrawSprite(target.world, SpritePart::kWaterUnderFigure, static_cast<int16_t>(cell),
                       TileSheetTexture(static_cast<int32_t>(water.sheet)),
                       {water.left, water.top, water.width, water.height}, box.left + pose.step.dx,
                       box.top + pose.step.dy, false, 0);
            // Over water the walking frame gives way to the standing one; pose 2 is kept.
            if (pose.phase == 1) pose.phase = 0;
        }
        picture = DrawCharacter(target, cell, pose);
    } else {
        picture = DrawMonster(target, cell, t, pose);
    }

    // A reference to the entry the drawer has just written, so the change below reaches the table.
    CellRect& drawn = CellDrawRect()[At(cell)];
    AddPickableSprite(cell, DrawnSpriteKind::kCreature, drawn, picture.source, picture.sheet);

    // A bar 30 wide centred under the figure: a rectangle at x 84, y 40 of 96 by 103 puts it at x
    // 117, y 130.
    StatusBarRect()[At(cell)] = CellRect{drawn.x + drawn.w / 2 - 15, drawn.y + drawn.h - 13, 30, 5};
    // Done last, since picking and the bar use the full height. Later readers find 79 for a
    // character, not 103.
    drawn.h -= 24;
}
