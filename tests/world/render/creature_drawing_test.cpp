// Creature pictures by kind, direction, walking phase, stance, morph and
// worn items, as the frame's plan holds them.
#include <gtest/gtest.h>

#include "data/item_predicates.h"
#include "data/sprite_frames.h"
#include "render_fixture.h"
#include "world/render/creature_drawing.h"
#include "world/render/sprite_commands.h"

namespace {
using namespace render_test;

// Must not be the player's screen cell: that cell shifts with the scroll, while this one shifts by
// its own step direction.
constexpr int kCell = 120;

using CreatureDrawing = RenderWorldTest;

TEST_F(CreatureDrawing, FacingsAndStepDirectionsOutsideTheirTablesStandStillFacingDirectionFour) {
    struct Case {
        uint16_t facing;
        int direction;
    };
    // Facings 10 to 17 are the stance range and lose 10 to give a direction, so 12 becomes 2 and
    // 17 becomes 7. The gap at 8 and 9 and the values tried from 18 up fall back to direction 4.
    for (const Case& c : {Case{0, 0}, Case{7, 7}, Case{8, 4}, Case{9, 4}, Case{10, 0}, Case{12, 2}, Case{17, 7},
                          Case{18, 4}, Case{65535, 4}})
        EXPECT_EQ(CreatureDirection(c.facing), c.direction) << c.facing;

    struct Step {
        uint8_t step;
        StepOffset offset;
    };
    // Straight steps shift the picture by 24 and diagonal ones by 16 on both axes. Step 4 and the
    // values past 8 give no shift.
    for (const Step& s : {Step{0, {0, -24}}, Step{1, {-16, -16}}, Step{2, {-24, 0}}, Step{3, {16, -16}},
                          Step{4, {0, 0}}, Step{5, {-16, 16}}, Step{6, {24, 0}}, Step{7, {16, 16}}, Step{8, {0, 24}},
                          Step{9, {0, 0}}, Step{255, {0, 0}}}) {
        GetVisibleCells().stepDirection[kCell] = s.step;
        // The scroll of 5, 7 is passed to show that it has no effect on a cell other than the
        // player's.
        EXPECT_EQ(CreatureStepOffset(kCell, 5, 7), s.offset) << int(s.step);
    }
    // The player's own cell moves with the step scroll.
    EXPECT_EQ(CreatureStepOffset(kPlayerScreenCell, 16, -16), (StepOffset{16, -16}));
}

TEST_F(CreatureDrawing, MonstersTakeTheirKindsTableSheetTintAndPlace) {
    struct Case {
        uint16_t kind;
        uint16_t facing;
        uint8_t step;
        TextureSheetId sheet;
        PictureRect picture;
        int32_t tint;
    };
    // Step 1 counts as walking and picks frame 1 where step 4 picks frame 0; facing 12 keeps
    // direction 2 but picks frame 2. A tint of 0 stands for an untinted command, not for a tint
    // numbered 0.
    const std::vector<Case> cases = {
        {3, 2, 4, SHEET_5150, CreatureFrame(3, 2, 0), 0},
        {3, 2, 1, SHEET_5150, CreatureFrame(3, 2, 1), 0},        // walking
        {3, 12, 4, SHEET_5150, CreatureFrame(3, 2, 2), 0},       // stance frames
        {4, 0, 4, SHEET_5150, DefaultCreatureFrame(24 + 1), 0},  // the six-picture loop, one step per frame
        {5, 5, 4, SHEET_5150, DefaultCreatureFrame(15), 0},
        {97, 5, 4, SHEET_5150, DefaultCreatureFrame(15), 0},
        {12, 6, 1, SHEET_5150, PictureRect{607, 745, 227, 178}, 0},
        {95, 1, 4, SHEET_8084, PictureRect{1, 1, 227, 178}, 15},
        {10, 3, 4, SHEET_5218, CreatureFrame(10, 3, 0), 1},
        {20, 1, 4, SHEET_5150, CreatureFrame(20, 1, 0), 6},
        {94, 4, 4, SHEET_8082, CreatureFrame(94, 4, 0), 0},  // blinks: phase 0 in the first frames
    };
    for (const Case& c : cases) {
        // gtest runs SetUp once per test, so the loop calls it again to give the next case a fresh
        // fixture.
        SetUp();
        PutCreature(kCell, c.kind, c.facing, c.step);
        Build();
        const auto drawn = CellCommands(kCell, SpritePart::kMonster, true);
        ASSERT_EQ(drawn.size(), 1u) << c.kind;
        EXPECT_EQ(drawn[0].sheet, c.sheet) << c.kind;
        EXPECT_EQ(drawn[0].source, c.picture) << c.kind;
        EXPECT_EQ(drawn[0].tinted, c.tint != 0) << c.kind;
        if (c.tint != 0) {
            EXPECT_EQ(drawn[0].tint, SpriteTintOf(c.tint)) << c.kind;
        }
    }
}

TEST_F(CreatureDrawing, MonsterPlacementCentredOrByCornerOffsetsWithTheStep) {
    const PictureRect box = ScreenCellRect(kCell);
    // Kinds 3, 26 and 32 are centred: half the surplus width goes to the left and the picture's
    // bottom rests on the cell's bottom, lowered by 21 for kind 26 and by 5 for kind 32. Kinds 28
    // and 62 ignore the picture size and start 63 or 48 left of the cell and 80 above it. The
    // closing -24 in the y values is the step north.
    struct Case {
        uint16_t kind;
        int32_t x;
        int32_t y;
    };
    const PictureRect p3 = CreatureFrame(3, 0, 1), p26 = CreatureFrame(26, 0, 1), p32 = CreatureFrame(32, 0, 1);
    // Standing still would pick frame 0; these walk north (step 0, offset (0, -24)).
    for (const Case& c : {Case{3, box.left - (p3.width - box.width) / 2, box.top + box.height - p3.height - 24},
                          Case{28, box.left - 63, box.top - 80 - 24},
                          Case{26, box.left - (p26.width - box.width) / 2, box.top + box.height - p26.height + 21 - 24},
                          Case{62, box.left - 48, box.top - 80 - 24},
                          Case{32, box.left - (p32.width - box.width) / 2, box.top + box.height - p32.height + 5 - 24}}) {
        SetUp();
        PutCreature(kCell, c.kind, 0, 0);
        Build();
        const auto drawn = CellCommands(kCell, SpritePart::kMonster, true);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x, c.x) << c.kind;
        EXPECT_EQ(drawn[0].y, c.y) << c.kind;
        // CellDrawRect keeps the drawn place, its height less 24; the health
        // bar sits under the picture.
        const PictureRect pic = drawn[0].source;
        EXPECT_EQ(CellDrawRect()[kCell], (CellRect{c.x, c.y, pic.width, pic.height - 24})) << c.kind;
        // The bar is 30 wide, so taking 15 from the picture's middle centres it.
        EXPECT_EQ(StatusBarRect()[kCell], (CellRect{c.x + pic.width / 2 - 15, c.y + pic.height - 13, 30, 5}));
    }
}

TEST_F(CreatureDrawing, ThePlayersFigureWalksWithTheStepScroll) {
    PutCreature(kPlayerScreenCell, 3, 1);
    // stepParity chooses the walking frame while the scroll is under way. The second Build passes
    // a zero scroll with the parity left alone by the test, and the figure is back on frame 0.
    GetStepScroll().stepParity = 1;
    Build(16, 16);
    auto drawn = CellCommands(kPlayerScreenCell, SpritePart::kMonster, true);
    ASSERT_EQ(drawn.size(), 1u);
    const PictureRect box = ScreenCellRect(kPlayerScreenCell), pic = CreatureFrame(3, 1, 1);
    EXPECT_EQ(drawn[0].source, pic);
    EXPECT_EQ(drawn[0].x, box.left - (pic.width - box.width) / 2 + 16);
    EXPECT_EQ(drawn[0].y, box.top + box.height - pic.height + 16);
    Build(0, 0);
    EXPECT_EQ(CellCommands(kPlayerScreenCell, SpritePart::kMonster, true)[0].source, CreatureFrame(3, 1, 0));
}

// ---- Characters -------------------------------------------------------------

struct Look {
    bool female = false;
    uint16_t bodyType = 0;
    uint16_t stance = 0;
    uint16_t facing = 0;
    // Zero health turns the character into a ghost, which replaces the whole dressed figure.
    uint8_t hp = 100;
};

// Puts kind 1, a player character, in the cell and describes its looks through numbered appearance
// words: 0 weapon, 1 head, 2 torso, 3 legs, 4 shield, 6 arms, 12 stance, 14 gender, 15 hair style,
// 16 hair colour and 18 body type. A test dresses the cell, calls Build, then reads the layers
// back from the frame's commands.
class CharacterDrawing : public RenderWorldTest {
protected:
    void Dress(const Look& look, std::initializer_list<std::pair<int, uint16_t>> words = {}) {
        PutCreature(kCell, 1, look.facing, kStandingStill, look.hp);
        CellAppearance& a = GetVisibleCells().appearance[kCell];
        a[12] = look.stance;
        a[14] = look.female ? 1 : 0;
        a[18] = look.bodyType;
        // Written last, so a listed word replaces the value that the look gave to 12, 14 or 18.
        for (const auto& [word, value] : words) a[size_t(word)] = value;
    }
    std::vector<SpriteCommand> Layer(SpritePart part) { return CellCommands(kCell, part, true); }
};

TEST_F(CharacterDrawing, BodySheetAndPoseFollowGenderBodyTypeStanceAndFacing) {
    struct Case {
        const char* name;
        Look look;
        TextureSheetId sheet;
        int direction;
        int pose;
    };
    // Facing and stance choose the pose together. Facing 12 gives direction 2; the pose is then 2
    // at stance 0, 3 at stance 0 on body type 2, and 0 at stance 1. Stance 2 gives pose 2 even
    // from the plain facing 4.
    const std::vector<Case> cases = {
        {"male", {false, 0, 0, 3}, SHEET_5227, 3, 0},
        {"female", {true, 0, 0, 3}, SHEET_5225, 3, 0},
        {"female body 3", {true, 3, 0, 1}, SHEET_8097, 1, 0},
        {"male body 5", {false, 5, 0, 1}, SHEET_8100, 1, 0},
        {"facing 12: stance frames", {false, 0, 0, 12}, SHEET_5227, 2, 2},
        {"facing 12, body 2: pose 3", {false, 2, 0, 12}, SHEET_8094, 2, 3},
        {"at rest", {false, 0, 1, 12}, SHEET_5227, 2, 0},
        {"stance pose", {false, 0, 2, 4}, SHEET_5227, 4, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        Dress(c.look);
        Build();
        const auto body = Layer(SpritePart::kBody);
        ASSERT_EQ(body.size(), 1u) << c.name;
        EXPECT_EQ(body[0].sheet, c.sheet) << c.name;
        const PictureRect frame = DirectionFrame(GetCharacterLayer(kBodyLayer).frames, c.direction, c.pose);
        EXPECT_EQ(body[0].source, frame) << c.name;
        const PictureRect box = ScreenCellRect(kCell);
        EXPECT_EQ(body[0].x, box.left - (frame.width - box.width) / 2) << c.name;
        // The top uses the fixed height 103, not the frame's own, so frames of different heights
        // start on the same line.
        EXPECT_EQ(body[0].y, box.top + box.height - 103 + 5) << c.name;
    }
}

// A character with no health gives a single command. The pose asked for is held to the ghost
// table's two frames, so facing 12 on body type 3 shows frame 1, while stance 2 at facing 1 shows
// frame 0 where a living body would take pose 2.
TEST_F(CharacterDrawing, AGhostShowsOnlyItsGhostPictureWhateverItWears) {
    const int sword = FindItem([](const ItemType& t) { return t.baseType == 28; });
    ASSERT_GT(sword, 0);
    struct Case {
        Look look;
        int frame;
    };
    // Facing 12 asks for pose 2 (3 on body type 3): the ghost table has two.
    for (const Case& c : {Case{{false, 0, 0, 3, 0}, 0}, Case{{true, 3, 0, 12, 0}, 1}, Case{{false, 0, 2, 1, 0}, 0}}) {
        SetUp();
        // A sword and a hair style are worn so that their absence from the plan proves something.
        Dress(c.look, {{0, uint16_t(sword)}, {15, 1}});
        Build();
        const auto all = CellCommands(kCell);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].part, SpritePart::kGhost);
        EXPECT_EQ(all[0].sheet, SHEET_5550);
        const int layer = c.look.female ? kGhostAltLayer : kGhostLayer;
        EXPECT_EQ(all[0].source, DirectionFrame(GetCharacterLayer(layer).frames, CreatureDirection(c.look.facing), c.frame));
        ASSERT_EQ(DrawnSpriteList().size(), 1u);
        EXPECT_EQ(DrawnSpriteList()[0].sheet, SHEET_5550);
    }
}

TEST_F(CharacterDrawing, WornItemsDrawInLayerOrderWithTheirColours) {
    // Items are looked up by property instead of by a fixed id. The cloth legs need a colour that
    // has a tint, hence not 0 or 9, or the tint checks further down would have nothing to compare.
    const int sword = FindItem([](const ItemType& t) { return t.baseType == 28; });
    const int clothLegs = FindItem([](const ItemType& t) { return t.category == 8 && t.colour != 0 && t.colour != 9; });
    const int chainLegs = FindItem([](const ItemType& t) { return t.baseType == 83; });
    const int shirt = FindItem([](const ItemType& t) { return t.category == 7; });
    const int metalShield = FindItem([](const ItemType& t) { return t.baseType == 64; });
    const int closedHelmet = FindItem([](const ItemType& t) { return t.baseType == 79; });
    for (int id : {sword, clothLegs, chainLegs, shirt, metalShield, closedHelmet}) ASSERT_GT(id, 0);

    // Hair style 1 would be drawn on a bare head, so its absence from the list below is the
    // helmet's doing.
    Dress({true, 0, 0, 6}, {{0, uint16_t(sword)}, {1, uint16_t(closedHelmet)}, {2, uint16_t(shirt)},
                            {3, uint16_t(clothLegs)}, {4, uint16_t(metalShield)}, {15, 1}, {16, 2}});
    Build();
    // Keeps the plan's order, so the comparison fails on a layer drawn too early as well as on one
    // missing.
    std::vector<SpritePart> parts;
    for (const SpriteCommand& c : CellCommands(kCell)) parts.push_back(c.part);
    // A closed helmet hides the hair.
    EXPECT_EQ(parts, (std::vector<SpritePart>{SpritePart::kBody, SpritePart::kLegs, SpritePart::kTorso,
                                              SpritePart::kHead, SpritePart::kShield, SpritePart::kWeapon}));
    const auto legs = Layer(SpritePart::kLegs);
    EXPECT_EQ(legs[0].sheet, SHEET_5225) << "cloth layers come from the body sheet of the gender";
    EXPECT_TRUE(legs[0].tinted);
    EXPECT_EQ(legs[0].tint.colour, TintPreset(GetItemType(clothLegs).colour));
    EXPECT_EQ(legs[0].tint.skipThreshold, 0.97f);
    EXPECT_FALSE(legs[0].preserveRed);
    const auto weapon = Layer(SpritePart::kWeapon);
    EXPECT_EQ(weapon[0].sheet, SHEET_5144);
    EXPECT_FALSE(weapon[0].tinted);
    // The weapon's frames come from a table found by base type, 28 for the sword searched for
    // above.
    EXPECT_EQ(weapon[0].source, DirectionFrame(GetWeaponTable(FindWeaponTable(28)).frames, 6, 0));

    // Chain legs keep their natural colour whatever the item's colour.
    SetUp();
    Dress({false, 0, 0, 6}, {{3, uint16_t(chainLegs)}});
    Build();
    ASSERT_EQ(Layer(SpritePart::kLegs).size(), 1u);
    EXPECT_FALSE(Layer(SpritePart::kLegs)[0].tinted);
    EXPECT_EQ(Layer(SpritePart::kLegs)[0].sheet, SHEET_5180);
}

// Every armour row by base type (each base item is its own id): the table,
// the sheet, and whether the item's colour tints it. Facing 13 is the stance
// pose, frame 2 of the three-frame tables.
TEST_F(CharacterDrawing, ArmourByBaseTypeTakesItsTableSheetAndColour) {
    struct Case {
        int word;
        uint16_t base;
        bool female;
        SpritePart part;
        int layer;
        TextureSheetId sheet;
        bool natural;
    };
    // Metal pieces share one sheet for both genders, as base 228 shows on a female figure, while
    // leather ones switch between 7080 for male and 7090 for female. Different bases can share a
    // table: 62, 209 and 229 use the same legs.
    const std::vector<Case> cases = {
        {3, 62, false, SpritePart::kLegs, kMetalLegs62Layer, SHEET_5180, false},
        {3, 209, false, SpritePart::kLegs, kMetalLegs62Layer, SHEET_5180, false},
        {3, 229, false, SpritePart::kLegs, kMetalLegs62Layer, SHEET_5180, false},
        {3, 63, false, SpritePart::kLegs, kMetalLegs63Layer, SHEET_5180, true},
        {3, 83, false, SpritePart::kLegs, kMetalLegs83Layer, SHEET_5180, true},
        {3, 250, false, SpritePart::kLegs, kLeatherLegsLayer, SHEET_7080, false},
        {3, 239, true, SpritePart::kLegs, kLeatherLegsLayer, SHEET_7090, false},
        {3, 243, false, SpritePart::kLegs, kLeatherLegsLayer, SHEET_7080, false},
        {2, 57, false, SpritePart::kTorso, kMetalTorso57Layer, SHEET_5180, true},
        {2, 58, false, SpritePart::kTorso, kMetalTorso58Layer, SHEET_5180, false},
        {2, 48, false, SpritePart::kTorso, kMetalTorso48Layer, SHEET_5180, false},
        {2, 208, false, SpritePart::kTorso, kMetalTorso48Layer, SHEET_5180, false},
        {2, 228, true, SpritePart::kTorso, kMetalTorso48Layer, SHEET_5180, false},
        {2, 249, false, SpritePart::kTorso, kLeatherTorsoLayer, SHEET_7080, false},
        {2, 234, true, SpritePart::kTorso, kLeatherTorsoLayer, SHEET_7090, false},
        {2, 238, false, SpritePart::kTorso, kLeatherTorsoLayer, SHEET_7080, false},
        {6, 85, false, SpritePart::kArms, kMetalArms230Layer, SHEET_5180, false},
        {6, 210, false, SpritePart::kArms, kMetalArms230Layer, SHEET_5180, false},
        {6, 230, false, SpritePart::kArms, kMetalArms230Layer, SHEET_5180, false},
        {6, 84, false, SpritePart::kArms, kMetalArms230Layer, SHEET_5180, false},
        {6, 86, false, SpritePart::kArms, kMetalArms86Layer, SHEET_5180, true},
        {6, 251, false, SpritePart::kArms, kLeatherArmsLayer, SHEET_7080, false},
        {6, 244, true, SpritePart::kArms, kLeatherArmsLayer, SHEET_7090, false},
        {6, 248, false, SpritePart::kArms, kLeatherArmsLayer, SHEET_7080, false},
        {4, 64, false, SpritePart::kShield, kShield64Layer, SHEET_5180, false},
        {4, 213, false, SpritePart::kShield, kShield64Layer, SHEET_5180, false},
        {4, 214, false, SpritePart::kShield, kShield64Layer, SHEET_5180, false},
        {4, 82, false, SpritePart::kShield, kShield82Layer, SHEET_5180, true},
    };
    for (const Case& c : cases) {
        const ItemType& item = GetItemType(c.base);
        // Guards the use of one number as both item id and base type below.
        ASSERT_EQ(item.baseType, c.base);
        SetUp();
        Dress({c.female, 0, 0, 13}, {{c.word, c.base}});
        Build();
        const auto drawn = Layer(c.part);
        ASSERT_EQ(drawn.size(), 1u) << c.base;
        EXPECT_EQ(drawn[0].sheet, c.sheet) << c.base;
        EXPECT_EQ(drawn[0].source, DirectionFrame(GetCharacterLayer(c.layer).frames, 3, 2)) << c.base;
        // The natural flag wins over the item's colour. Without it the layer is tinted just when
        // the colour has a preset, so a row marked false may still expect a plain layer.
        const bool tinted = !c.natural && HasTintPreset(item.colour);
        EXPECT_EQ(drawn[0].tinted, tinted) << c.base;
        if (tinted) {
            EXPECT_EQ(drawn[0].tint.colour, TintPreset(item.colour)) << c.base;
        }
    }
    // A natural layer stays plain even when its item has a colour.
    EXPECT_TRUE(HasTintPreset(GetItemType(63).colour));
    // Without a preset colour, items 63 and 57 would come out plain anyway and their natural rows
    // would prove nothing.
    EXPECT_TRUE(HasTintPreset(GetItemType(57).colour));
}

TEST_F(CharacterDrawing, RobesComeFromTheRobeSheetsOnlyWithTheirVariant) {
    const int protection = FindId(1, kItemTypeCount - 1, [](int id) { return IsRobeOfProtection(id); });
    const int resistance = FindId(1, kItemTypeCount - 1, [](int id) { return IsRobeOfResistance(id); });
    ASSERT_GT(protection, 0);
    ASSERT_GT(resistance, 0);
    struct Case {
        int item;
        bool variant;
        bool female;
        TextureSheetId sheet;
        int layer;
    };
    // The variant flag decides for the robe of protection: when it is clear, the ordinary robe
    // table on the body sheet is used. The robe of resistance takes its own sheets here with the
    // flag set (male, sheet 2) and with it clear (female, sheet 4).
    for (const Case& c : {Case{protection, true, false, SHEET_1, kMagicRobeLayer},
                          Case{protection, true, true, SHEET_5, kMagicRobeLayer},
                          Case{protection, false, false, SHEET_5227, kRobeLayer},
                          Case{resistance, true, false, SHEET_2, kMagicRobeLayer},
                          Case{resistance, false, true, SHEET_4, kMagicRobeLayer}}) {
        SetUp();
        Dress({c.female, 0, 0, 2}, {{2, uint16_t(c.item)}});
        GetVisibleCells().variant[kCell] = c.variant;
        Build();
        const auto torso = Layer(SpritePart::kTorso);
        ASSERT_EQ(torso.size(), 1u) << c.item;
        EXPECT_EQ(torso[0].sheet, c.sheet) << c.item << " " << c.variant;
        EXPECT_EQ(torso[0].source, DirectionFrame(GetCharacterLayer(c.layer).frames, 2, 0));
    }
}

TEST_F(CharacterDrawing, HairStylesAndColoursOutsideTheirTablesDrawNothingOrPlain) {
    struct Case {
        uint16_t style;
        uint16_t colour;
        int drawn;
        bool tinted;
    };
    // Style 1 is drawn; 0, 2 and 300 give no hair at all. Colours 2 and 31 tint it, while 0, 9, 32
    // and 65535 leave it plain, so an unknown colour costs the tint and not the layer.
    for (const Case& c : {Case{0, 2, 0, false}, Case{1, 0, 1, false}, Case{1, 9, 1, false}, Case{1, 2, 1, true},
                          Case{1, 31, 1, true}, Case{1, 32, 1, false}, Case{1, 65535, 1, false}, Case{2, 2, 0, false},
                          Case{300, 2, 0, false}}) {
        SetUp();
        Dress({false, 0, 0, 5}, {{15, c.style}, {16, c.colour}});
        Build();
        const auto hair = Layer(SpritePart::kHair);
        ASSERT_EQ(int(hair.size()), c.drawn) << c.style << "/" << c.colour;
        if (c.drawn == 0) continue;
        EXPECT_EQ(hair[0].sheet, SHEET_5184);
        EXPECT_EQ(hair[0].source, DirectionFrame(GetCharacterLayer(kHairLayer).frames, 5, 1));
        EXPECT_EQ(hair[0].tinted, c.tinted) << c.style << "/" << c.colour;
    }
}

TEST_F(CharacterDrawing, ItemIdsWithoutARecordDrawNoLayer) {
    // These ids have no item record. They go into words 0 to 6 together, and the body layer must
    // still be drawn, alone.
    for (uint16_t id : {uint16_t(7000), uint16_t(9999), uint16_t(65535)}) {
        SetUp();
        Dress({false, 0, 0, 0}, {{0, id}, {1, id}, {2, id}, {3, id}, {4, id}, {5, id}, {6, id}});
        Build();
        std::vector<SpritePart> parts;
        for (const SpriteCommand& c : CellCommands(kCell)) parts.push_back(c.part);
        EXPECT_EQ(parts, std::vector<SpritePart>{SpritePart::kBody}) << id;
    }
}

TEST_F(CharacterDrawing, AMorphedCharacterIsDrawnAsItsShapeAndACharacterOnWaterStandsInIt) {
    PutCreature(kCell, 20, 3);  // the morph shape
    // The cell keeps the picture data of kind 20 while its kind becomes 1, which is how a morphed
    // player character looks to the drawing code.
    GetVisibleCells().kind[kCell] = 1;
    Build();
    EXPECT_EQ(CellCommands(kCell, SpritePart::kMonster, true).size(), 1u);
    EXPECT_TRUE(CellCommands(kCell, SpritePart::kBody, true).empty());

    SetUp();
    const int water = FindId(1, kTileDefCount - 1, [](int id) { return GetTileDef(id).water != 0; });
    ASSERT_GT(water, 0);
    SetCellTile(kCell, uint16_t(water));
    Dress({false, 0, 0, 3});
    GetVisibleCells().stepDirection[kCell] = 6;  // walking: phase 1 becomes 0 in water
    Build();
    const auto all = CellCommands(kCell);
    // The cell's own floor tile is left out here, so index 0 is the first thing drawn for the
    // figure itself.
    std::vector<SpriteCommand> figure;
    for (const SpriteCommand& c : all)
        if (c.part != SpritePart::kFloor) figure.push_back(c);
    ASSERT_GE(figure.size(), 2u);
    EXPECT_EQ(figure[0].part, SpritePart::kWaterUnderFigure);
    // The water at the figure is taken from the definition of kWaterFigureTile, whichever water
    // tile lies in the cell.
    const TileDef& w = GetTileDef(kWaterFigureTile);
    EXPECT_EQ(figure[0].source, (PictureRect{w.left, w.top, w.width, w.height}));
    const PictureRect box = ScreenCellRect(kCell);
    EXPECT_EQ(figure[0].x, box.left + 24);
    EXPECT_EQ(figure[0].y, box.top);
    EXPECT_EQ(figure[1].source, DirectionFrame(GetCharacterLayer(kBodyLayer).frames, 3, 0));
}

TEST_F(CharacterDrawing, TheTargetMarkerStandsOverMarkedPlayerCharactersAfterLighting) {
    Dress({false, 0, 0, 3});
    GetVisibleCells().statusFlag1[kCell] = true;
    PutCreature(kCell + 1, 2);
    GetVisibleCells().statusFlag1[kCell + 1] = true;  // not a player character
    Build();
    // statusFlag1 asks for the marker, but the kind counts too: the flagged neighbour of kind 2
    // adds none, so one marker is expected.
    ASSERT_EQ(plan_.markers.size(), 1u);
    // The marker is placed from the figure's drawn rectangle, so it follows the picture and not
    // the cell's box. It lies in plan_.markers, apart from the cell's commands.
    const CellRect& drawn = CellDrawRect()[kCell];
    EXPECT_EQ(plan_.markers[0].source, (PictureRect{1601, 1, 21, 21}));
    EXPECT_EQ(plan_.markers[0].sheet, SHEET_5180);
    EXPECT_EQ(plan_.markers[0].x, drawn.x + drawn.w / 2 - 15);
    EXPECT_EQ(plan_.markers[0].y, drawn.y - 15);
}

}  // namespace
