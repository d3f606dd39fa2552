// The frame's plan from the map layers: which pictures each cell gets, in
// which order, where, and the bookkeeping that other parts of the client read.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/sprite_frames.h"
#include "render_fixture.h"
#include "state/speech_bubbles.h"
#include "support/x_display_hold.h"
#include "world/render/picture_sheets.h"
#include "world/render/sprite_commands.h"

namespace {
using namespace render_test;

// Reduces commands to their parts in drawing order, so that a whole cell's layering can be
// compared with one list.
std::vector<SpritePart> Parts(const std::vector<SpriteCommand>& commands) {
    std::vector<SpritePart> parts;
    for (const SpriteCommand& c : commands) parts.push_back(c.part);
    return parts;
}

using MapLayers = RenderWorldTest;

TEST_F(MapLayers, EveryCellShowsItsWorldCellAndItsFloorStandsOnTheCellsBottomEdge) {
    // Every cell a different ground tile, so that a cell reading the wrong
    // world cell shows.
    std::vector<int> ground;
    // Ids are taken in rising order, so no tile repeats. Objects are passed over because their
    // floor comes from a base tile, and tiles without width because they have no picture to find
    // in the plan.
    for (int id = 1; id < kTileDefCount && ground.size() < kScreenCellCount; ++id) {
        const TileDef& d = GetTileDef(id);
        if (d.isObject == 0 && d.width > 0) ground.push_back(id);
    }
    // Stop here if the table has too few ground tiles, since the loops below index one for each
    // screen cell.
    ASSERT_EQ(ground.size(), size_t(kScreenCellCount));
    for (int i = 0; i < kScreenCellCount; ++i) SetCellTile(i, uint16_t(ground[size_t(i)]));
    Build();
    for (int i = 0; i < kScreenCellCount; ++i) {
        EXPECT_EQ(CellTileIds()[size_t(i)], ground[size_t(i)]) << i;
        const std::vector<SpriteCommand> floor = CellCommands(i, SpritePart::kFloor, true);
        ASSERT_EQ(floor.size(), 1u) << i;
        const TileDef& d = GetTileDef(ground[size_t(i)]);
        const PictureRect box = ScreenCellRect(i);
        EXPECT_EQ(floor[0].x, box.left);
        // Tiles differ in height, so the picture is placed by its bottom edge: one taller than the
        // cell reaches up past the cell's top.
        EXPECT_EQ(floor[0].y, box.top + box.height - d.height);
        EXPECT_EQ(floor[0].source, (PictureRect{d.left, d.top, d.width, d.height}));
    }
}

TEST_F(MapLayers, CellsOffTheMapOnEitherSideDrawNoFloor) {
    const int tile = GroundTile();
    // Tiles fill both the first and the last 40 rows and columns, so a lookup that wrapped round
    // or clamped at an edge would find a real tile where 0 is expected.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c) {
            SetWorldTile(r, c, uint16_t(tile));
            SetWorldTile(kWorldSize - 1 - r, kWorldSize - 1 - c, uint16_t(tile));
        }
    struct Case {
        uint16_t row, col;
    };
    for (const Case origin : {Case{0, 0}, Case{2980, 2980}}) {
        GetPlayerState().row = origin.row;
        GetPlayerState().col = origin.col;
        Build();
        for (int i = 0; i < kScreenCellCount; ++i) {
            // The sum is made in int, so a row or column before the map's start stays negative and
            // fails the test below instead of wrapping to a large unsigned value.
            const int r = origin.row + ScreenCellRowOffset(i), c = origin.col + ScreenCellColOffset(i);
            const bool inside = r >= 0 && c >= 0 && r < kWorldSize && c < kWorldSize;
            EXPECT_EQ(CellTileIds()[size_t(i)], inside ? tile : 0) << i;
            EXPECT_EQ(CellCommands(i, SpritePart::kFloor, true).size(), inside ? 1u : 0u) << i;
        }
    }
}

TEST_F(MapLayers, FloorPassComesFirstThenEachCellWholeInLayerOrder) {
    const int object = ObjectTileOnFloor();
    ASSERT_GT(object, 0);
    const int cell = 120;
    SetCellTile(cell, uint16_t(object));
    // The neighbour is drawn after this cell, so its floor would follow this cell's object if
    // floors were not a pass of their own.
    SetCellTile(cell + 1, uint16_t(GroundTile()));
    VisibleCellTable& cells = GetVisibleCells();
    cells.groundItem[cell] = 3;  // a tinted, sparkling item
    cells.groundOverlay[cell] = 4;
    cells.effectCode[cell] = 5;
    PutCreature(cell, 3);
    Build();

    // No part is named, so all of the cell's commands come back in plan order. The indices used
    // further down follow this list: 0 is the floor, 3 the item and 4 its sparkle.
    const std::vector<SpriteCommand> mine = CellCommands(cell);
    EXPECT_EQ(Parts(mine), (std::vector<SpritePart>{SpritePart::kFloor, SpritePart::kGroundOverlay, SpritePart::kObject,
                                                    SpritePart::kItem, SpritePart::kSparkle, SpritePart::kEffectUnder,
                                                    SpritePart::kMonster, SpritePart::kTop}));
    // The floor of every cell comes before the first per-cell picture.
    const auto firstObject = std::find_if(plan_.world.begin(), plan_.world.end(),
                                          [](const SpriteCommand& c) { return c.part == SpritePart::kObject; });
    EXPECT_TRUE(std::none_of(firstObject, plan_.world.end(),
                             [](const SpriteCommand& c) { return c.part == SpritePart::kFloor; }));
    // The floor under an object is its base tile's picture.
    const TileDef& base = GetTileDef(int(GetTileDef(object).baseTile));
    // The object's own picture is not repeated in the floor pass; the source rectangle has to be
    // the one of its baseTile.
    EXPECT_EQ(mine[0].source, (PictureRect{base.left, base.top, base.width, base.height}));
    // The item is drawn through its tint preset, keeping red details because it sparkles.
    EXPECT_TRUE(mine[3].tinted);
    EXPECT_TRUE(mine[3].preserveRed);
    EXPECT_EQ(mine[3].tint, SpriteTintOf(GroundItemTintPreset(3)));
    EXPECT_FALSE(mine[4].tinted);
    for (const SpriteCommand& c : mine) EXPECT_EQ(c.blend, SpriteBlend::kAlpha);
}

TEST_F(MapLayers, EffectCodesDrawUnderOrOverTheFigureAndFiftyInNeither) {
    struct Case {
        uint16_t code;
        int under;
        int over;
        int raised;
    };
    // The codes sit on both sides of each change: 5 draws under the figure, 49 and 50 draw
    // nothing, 51 draws over it raised by 20 pixels, 52 over it without the raise, and 69 and
    // above nothing again. 65535 is the largest code the field can hold.
    for (const Case& c : {Case{5, 1, 0, 0}, Case{49, 0, 0, 0}, Case{50, 0, 0, 0}, Case{51, 0, 1, 20}, Case{52, 0, 1, 0},
                          Case{69, 0, 0, 0}, Case{70, 0, 0, 0}, Case{65535, 0, 0, 0}}) {
        // Each case starts from a fresh fixture, so that nothing placed or planned for the
        // previous code is counted.
        SetUp();
        GetVisibleCells().effectCode[100] = c.code;
        Build();
        const auto under = CellCommands(100, SpritePart::kEffectUnder, true);
        const auto over = CellCommands(100, SpritePart::kEffectOver, true);
        EXPECT_EQ(int(under.size()), c.under) << c.code;
        // This one has to stop the test on failure, because the block below reads the first
        // element.
        ASSERT_EQ(int(over.size()), c.over) << c.code;
        if (c.over == 1) {
            const PictureRect pic = CellEffectPicture(c.code);
            const SpritePlace at = PlaceOnCell(ScreenCellRect(100), pic.width, pic.height);
            EXPECT_EQ(over[0].y, at.y - c.raised) << c.code;
            EXPECT_EQ(over[0].sheet, SHEET_5300);
        }
    }
}

TEST_F(MapLayers, GroundItemCodesOutsideTheTableDrawNothing) {
    // 0 stands for no item, 449 and 450 lie just past the usable codes, and 65535 is the field's
    // maximum; none of them may be used as an index into the table.
    for (uint16_t code : {uint16_t(0), uint16_t(449), uint16_t(450), uint16_t(65535)}) {
        SetUp();
        GetVisibleCells().groundItem[100] = code;
        Build();
        EXPECT_TRUE(CellCommands(100, SpritePart::kItem, true).empty()) << code;
    }
}

TEST_F(MapLayers, ItemsOnThePlayersCellButCodeEightCountAsUnderThePlayer) {
    struct Case {
        int cell;
        uint16_t code;
        bool under;
    };
    // 90 is the player's own cell. The neighbouring cell with the same code, and the player's cell
    // with code 0, show that both the place and a real item are needed.
    for (const Case& c : {Case{90, 1, true}, Case{90, 8, false}, Case{91, 1, false}, Case{90, 0, false}}) {
        SetUp();
        GetVisibleCells().groundItem[size_t(c.cell)] = c.code;
        Build();
        EXPECT_EQ(IsItemUnderPlayer(), c.under) << c.cell << " " << c.code;
    }
}

TEST_F(MapLayers, TheSpecialRegionTakesTwoTileSheetsFromSheet5224) {
    struct Case {
        uint16_t row, col;
        bool special;
    };
    // The cases bracket the region's edges: rows 1851 and 1965 belong to it while 1850 and 1966 do
    // not, and column 1098 belongs while 1099 does not. Each case outside fails in one coordinate
    // only, so every bound is tested alone.
    for (const Case& c : {Case{1851, 997, true}, Case{1850, 997, false}, Case{1965, 1098, true},
                          Case{1966, 1098, false}, Case{1900, 1099, false}}) {
        GetPlayerState().row = c.row;
        GetPlayerState().col = c.col;
        // The sheet is chosen from the player's position at the time of the call, so no frame has
        // to be built. Sheet 5150 shows that other sheets are not redirected inside the region,
        // and the unknown number 1 falls back to 5128.
        EXPECT_EQ(TileSheetTexture(5148), c.special ? SHEET_5224 : SHEET_5148) << c.row << "," << c.col;
        EXPECT_EQ(TileSheetTexture(5221), c.special ? SHEET_5224 : SHEET_5221);
        EXPECT_EQ(TileSheetTexture(5150), SHEET_5150);
        EXPECT_EQ(TileSheetTexture(1), SHEET_5128);
    }
}

TEST_F(MapLayers, DoorsOpenUnderACreatureAndTheDoorSoundPlaysOncePerRise) {
    // 629 opens in the object pass only; 693 in both passes.
    SetCellTile(100, 629);
    SetCellTile(130, 693);
    PutCreature(100, 3);
    PutCreature(130, 3);
    Build();
    const auto objects100 = CellCommands(100, SpritePart::kObject, true);
    ASSERT_EQ(objects100.size(), 1u);
    const TileDef& open631 = GetTileDef(631);
    // The open door is drawn from another tile's picture, 631 in place of 629, while the cell's
    // tile itself stays as it was set.
    EXPECT_EQ(objects100[0].source, (PictureRect{open631.left, open631.top, open631.width, open631.height}));
    EXPECT_TRUE(CellCommands(100, SpritePart::kTop, true).empty());
    const TileDef& open688 = GetTileDef(688);
    for (SpritePart part : {SpritePart::kObject, SpritePart::kTop}) {
        const auto drawn = CellCommands(130, part, true);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].source, (PictureRect{open688.left, open688.top, open688.width, open688.height}));
    }
    // Both doors count, and the count is what FinishWorldFrame works from, so it has to be called
    // after each Build for the rise from one frame to the next to be seen.
    EXPECT_EQ(frame_.openDoorCount, 2);
    FinishWorldFrame(frame_);
    EXPECT_TRUE(g_soundsById.empty()) << "the first frame of a run plays no door sound";

    // Both creatures leave, then both come back in the same frame: one sound.
    PutCreature(100, 0);
    PutCreature(130, 0);
    Build();
    FinishWorldFrame(frame_);
    // The count falls from 2 to 0 here, and closing is silent. The next frame raises it from 0 to
    // 2, which is one rise and so one sound, though two doors open.
    EXPECT_TRUE(g_soundsById.empty());
    PutCreature(100, 3);
    PutCreature(130, 3);
    Build();
    FinishWorldFrame(frame_);
    EXPECT_EQ(g_soundsById, std::vector<int32_t>{141});
}

TEST_F(MapLayers, ObjectsGiveLightAtTheirOffsetsAndTreesArePickable) {
    SetCellTile(100, 618);  // a light at (x + 47, y + 104), radius 35
    // The search covers a range of ids for an object that has a picture, so the test does not
    // depend on one particular tree tile.
    const int tree = FindId(359, 378, [](int id) { return GetTileDef(id).isObject != 0 && GetTileDef(id).width > 0; });
    ASSERT_GT(tree, 0);
    SetCellTile(101, uint16_t(tree));
    Build();
    const auto lamp = CellCommands(100, SpritePart::kObject, true);
    ASSERT_EQ(lamp.size(), 1u);
    ASSERT_EQ(plan_.lights.size(), 1u);
    // The light is measured from the top left corner of the drawn picture, not of the cell, so it
    // moves with the picture's own placement.
    EXPECT_EQ(plan_.lights[0].x, lamp[0].x + 47);
    EXPECT_EQ(plan_.lights[0].y, lamp[0].y + 104);
    EXPECT_EQ(plan_.lights[0].radius, 35);
    // The lamp is an object too, but only the tree is entered in the list that picking uses.
    ASSERT_EQ(DrawnSpriteList().size(), 1u);
    const DrawnSprite& sprite = DrawnSpriteList()[0];
    EXPECT_EQ(sprite.kind, DrawnSpriteKind::kTreeOrRock);
    EXPECT_EQ(sprite.cell, 101);
    // The fixture puts the player at row 500, column 600, so the entry must hold the world cell
    // and not just the screen cell.
    EXPECT_EQ(sprite.worldRow, 500 + ScreenCellRowOffset(101));
    EXPECT_EQ(sprite.worldCol, 600 + ScreenCellColOffset(101));
}

TEST_F(MapLayers, AHundredLightsAtMostAreKept) {
    // A lamp in every cell asks for more lights than the limit. The frame's count and the plan's
    // list must both stop at it, since they are kept separately.
    for (int i = 0; i < kScreenCellCount; ++i) SetCellTile(i, 618);
    Build();
    EXPECT_EQ(frame_.lightCount, kMaxFrameLights);
    EXPECT_EQ(plan_.lights.size(), size_t(kMaxFrameLights));
}

TEST_F(MapLayers, AnimatedObjectsTakeAFreeSlotWhileInViewAndFreeItWhenGone) {
    // Slot 0 is taken before the first frame, so the object has to go to slot 1, and freeing
    // objects later must not touch this entry.
    GetActiveEffects()[0] = ActiveEffect{7, 101, 3, 3, true};  // a server effect keeps its slot
    SetCellTile(40, 666);
    Build();
    // The id is 60000 plus the cell, which ties the slot to the object in cell 40 and lets the
    // next frame recognise that it already has one.
    EXPECT_EQ(GetActiveEffects()[1].effectId, 60040);
    EXPECT_EQ(GetActiveEffects()[1].effectType, 100);
    EXPECT_EQ(GetActiveEffects()[1].targetCell, 40);
    EXPECT_EQ(frame_.cellHasEffect[40], 1);
    EXPECT_EQ(frame_.cellHasEffect[0], 0) << "free slots point at no cell";
    Build();
    EXPECT_EQ(GetActiveEffects()[2].effectId, 0) << "a held object takes no second slot";

    // With the tile gone, the next frame has to empty slot 1 but leave the server's effect 7 in
    // slot 0.
    SetCellTile(40, 0);
    Build();
    EXPECT_EQ(GetActiveEffects()[1].effectId, 0);
    EXPECT_EQ(GetActiveEffects()[0].effectId, 7);
    SetCellTile(40, 666);
    GetActiveEffects()[1] = ActiveEffect{};
    Build();
    EXPECT_EQ(GetActiveEffects()[1].effectId, 60040) << "it takes the first free slot again";
}

TEST_F(MapLayers, WaterTilesPlayTheirSoundByChance) {
    SetCellTile(10, 1106);
    // The fixture's random answer is fixed, which turns the chance into two certain cases: 2 stays
    // silent and 1 plays sound group 63.
    g_randomAnswer = 2;
    Build();
    EXPECT_TRUE(g_soundGroups.empty());
    g_randomAnswer = 1;
    Build();
    EXPECT_EQ(g_soundGroups, std::vector<uint16_t>{63});
}

TEST_F(MapLayers, WindowsOfAPlaceLeftCloseAndThePickupWindowWhenNothingLiesThere) {
    struct Case {
        const char* name;
        int window;
        std::function<void()> arrange;
        bool staysOpen;
    };
    // Each window has a row where its condition holds and it stays open, or one where it does not.
    // Code 8 on the player's cell does not count as something to pick up, and a step closes the
    // pickup window even with an item there. An ordinary trader does not keep the custom trade
    // window open.
    const std::vector<Case> cases = {
        {"pickup with an item", kPickupInventoryWindow, [] { GetVisibleCells().groundItem[90] = 1; }, true},
        {"pickup with code 8", kPickupInventoryWindow, [] { GetVisibleCells().groundItem[90] = 8; }, false},
        {"pickup after a step", kPickupInventoryWindow,
         [] {
             GetVisibleCells().groundItem[90] = 1;
             GetPlayerState().row = 1;
         },
         false},
        {"bank in a bank", kBankAccountWindow, [] { GetPlayerState().proximity.inBank = true; }, true},
        {"bank outside", kBankAccountWindow, [] {}, false},
        {"shop at a trader", kShopBuyWindow, [] { GetPlayerState().proximity.atTrader = true; }, true},
        {"sell in a shop", kShopSellWindow, [] { GetPlayerState().proximity.inShop = true; }, true},
        {"sell outside", kShopSellWindow, [] {}, false},
        {"trade at a trader", kCustomTradeWindow, [] { GetPlayerState().proximity.atSpecialTrader = true; }, true},
        {"trade elsewhere", kCustomTradeWindow, [] { GetPlayerState().proximity.atTrader = true; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // The position is set to 0, 0 before the window opens, so that the row change in the step
        // case is a real move.
        GetPlayerState().row = 0;
        GetPlayerState().col = 0;
        SetWindowOpen(c.window, true);
        // The arrangement comes after the window is opened and before the frame is built, so the
        // frame sees the player's situation as already changed.
        c.arrange();
        Build();
        FinishWorldFrame(frame_);
        EXPECT_EQ(IsWindowOpen(c.window), c.staysOpen) << c.name;
    }
}

}  // namespace

namespace {
using render_test::RenderWorldTest;
using FrameBookkeeping = RenderWorldTest;

// The expiry is checked against the time handed to Build, the third argument, so the test needs no
// waiting.
TEST_F(FrameBookkeeping, SpeechBubblesExpireAtTheStartOfAFrameKeepingTheOthersInOrder) {
    // Speech goes into the text log too, whose wrapping measures text.
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    ClearSpeechBubbles();
    // Only speaker 7 stands in view. Bubbles 8 and 9 have no creature on screen and must still
    // last until their own expiry.
    PutCreature(100, 3);
    GetVisibleCells().creatureId[100] = 7;
    // Three speakers speak at 1000, 3000 and 5000 on the clock; each bubble shows for 8000 ms.
    struct Said {
        uint16_t speaker;
        int64_t expiry;
    };
    for (const Said& s : {Said{7, 9000}, Said{8, 11000}, Said{9, 13000}}) SetSpeechBubble(s.speaker, "hello", s.expiry);
    // At 10999 the bubble of 9000 is long over, while the one of 11000 has a millisecond left and
    // stays. Removing the first must not swap the order of the remaining two.
    Build(0, 0, 10999);
    ASSERT_EQ(GetSpeechBubbles().size(), 2u);
    EXPECT_EQ(GetSpeechBubbles()[0].speakerId, 8);
    EXPECT_EQ(GetSpeechBubbles()[1].speakerId, 9);
    Build(0, 0, 11000);  // an expiry that is reached goes
    ASSERT_EQ(GetSpeechBubbles().size(), 1u);
    EXPECT_EQ(GetSpeechBubbles()[0].speakerId, 9);
    // The bubbles are shared state outside the fixture, so they are emptied for the tests that
    // follow.
    ClearSpeechBubbles();
}
}  // namespace
