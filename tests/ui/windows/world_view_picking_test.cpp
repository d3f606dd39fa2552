// Pixel picking on the sprites of the last frame: the narrow and the wide
// radius, the top-most sprite first, trees for chopping, and the figure drawn
// picked where it stands now.
#include "ui/windows/world_view_picking.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "actions/chat_line.h"
#include "data/graphics_tables.h"
#include "data/sprite_frames.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "state/game_state.h"
#include "support/game_scene.h"
#include "support/handler_test_fixture.h"
#include "support/request_recorder.h"
#include "support/x_display_hold.h"
#include "ui/screen/game_screen_fixture.h"
#include "walk_recorder.h"
#include "world/render/render_results.h"
#include "world/render/render_world.h"
#include "world/texture_sheets.h"

namespace {

class SpritePicking : public WorldViewTest {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        WorldViewTest::SetUp();
        // A 20 x 20 sheet, opaque only from (6, 6) to (13, 13).
        sf::Image image;
        image.create(20, 20, sf::Color::Transparent);
        for (unsigned y = 6; y < 14; ++y)
            for (unsigned x = 6; x < 14; ++x) image.setPixel(x, y, sf::Color::Red);
        // The sheet is loaded once: the alpha masks made from it last the run.
        static const bool loaded = Sheet().loadFromImage(image);
        ASSERT_TRUE(loaded);
        DrawnSpriteList().clear();
    }
    void TearDown() override {
        DrawnSpriteList().clear();
        WorldViewTest::TearDown();
    }
    // The sheets have no setter; a test stages one the way start-up loads it.
    static sf::Texture& Sheet() { return const_cast<sf::Texture&>(GetSheetTexture(kSheet)); }
    static constexpr TextureSheetId kSheet = SHEET_5144;

    // A creature's sprite as its frame drew it: creature 300 + cell of the
    // draw type, standing on the cell.
    static uint16_t CreatureOf(int32_t cell) { return static_cast<uint16_t>(300 + cell); }
    void Draw(int32_t cell, int32_t x, int32_t y, DrawnSpriteKind kind = DrawnSpriteKind::kCreature,
              uint16_t drawType = 3) {
        DrawnSprite sprite;
        if (kind == DrawnSpriteKind::kCreature) {
            sprite.creatureId = CreatureOf(cell);
            sprite.drawType = drawType;
            Stand(cell, sprite.creatureId, drawType);
        }
        sprite.cell = cell;
        sprite.x = x;
        sprite.y = y;
        sprite.width = 20;
        sprite.height = 20;
        sprite.source = PixelRect{0, 0, 20, 20};
        sprite.sheet = kSheet;
        sprite.kind = kind;
        DrawnSpriteList().push_back(sprite);
    }
    // What a world update puts on the cell: the creature of the draw type,
    // or nobody for id 0.
    static void Stand(int32_t cell, uint16_t creatureId, uint16_t drawType = 3) {
        GetVisibleCells().creatureId[static_cast<std::size_t>(cell)] = creatureId;
        GetVisibleCells().drawType[static_cast<std::size_t>(cell)] = creatureId == 0 ? 0 : drawType;
    }
    // A click at view-space (x, y): the game area starts 24 units in.
    static void RightClickAt(float x, float y) { PickCreatureAt(ViewPoint{x - 24, y - 24}, true); }
};

TEST_F(SpritePicking, TheWideRadiusReachesOpaquePixelsNearATransparentCorner) {
    Draw(40, 200, 200);
    EXPECT_TRUE(SpriteHitAt(ViewPoint{208, 208}, DrawnSpriteList()[0], 0));
    EXPECT_FALSE(SpriteHitAt(ViewPoint{202, 202}, DrawnSpriteList()[0], 2));
    EXPECT_TRUE(SpriteHitAt(ViewPoint{202, 202}, DrawnSpriteList()[0], 4));
    RightClickAt(202, 202);  // 4 pixels off: the creature's wide radius 5
    RightClickAt(199, 199);  // 7 pixels off: nothing
    DrawnSpriteList().clear();
    Draw(40, 200, 200, DrawnSpriteKind::kCreature, 81);  // a large creature: radii 8 and 11
    RightClickAt(196, 196);
    EXPECT_EQ(g_sent, (std::vector<std::string>{"pick 40 forced", "pick -1 forced", "pick 40 forced"}));
}

TEST_F(SpritePicking, TheSpriteDrawnLaterIsPickedAndTreesOnlyForChopping) {
    Draw(40, 200, 200);
    Draw(41, 204, 204);
    Draw(60, 300, 300, DrawnSpriteKind::kTreeOrRock);
    RightClickAt(211, 211);  // on both creatures
    SetTargetMode(12);      // lumberjacking picks the tree, not the cell under the pointer
    PickCreatureAt(ViewPoint{310 - 24, 310 - 24}, false);
    SetTargetMode(251);  // a creature mode ignores trees
    PickCreatureAt(ViewPoint{310 - 24, 310 - 24}, false);
    EXPECT_EQ(g_sent, (std::vector<std::string>{"pick 41 forced", "pick 60", "pick -1"}));
}

// The frame drew the figure; the world update handled before the press moved
// it, or gave its cell to another, or took it out of view. The pick is the
// figure drawn, where it stands now, by the radius it was drawn with.
TEST_F(SpritePicking, AClickPicksTheFigureDrawnWhereverItStandsNow) {
    struct Case {
        const char* what;
        uint16_t drawType;  // of the figure drawn on cell 40
        void (*update)();
        float at;  // the click at (at, at), view space
        const char* picked;
    };
    const Case cases[] = {
        {"nothing moved", 3, [] {}, 208, "pick 40 forced"},
        {"it stepped to cell 41 and another took cell 40", 3,
         [] {
             Stand(41, CreatureOf(40));
             Stand(40, 900);
         },
         208, "pick 41 forced"},
        {"it left the view and another took cell 40", 3, [] { Stand(40, 900); }, 208, "pick -1 forced"},
        {"it left the view and cell 40 is empty", 3, [] { Stand(40, 0); }, 208, "pick -1 forced"},
        // 10 pixels off its opaque corner: only the wide radius 11 of a large
        // figure (draw type 81) reaches it, not the 5 of the small one now there.
        {"a large figure stepped to cell 41 and a small one took cell 40", 81,
         [] {
             Stand(41, CreatureOf(40), 81);
             Stand(40, 900, 3);
         },
         196, "pick 41 forced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetVisibleCells() = VisibleCellTable{};
        DrawnSpriteList().clear();
        g_sent.clear();
        Draw(40, 200, 200, DrawnSpriteKind::kCreature, c.drawType);
        c.update();
        RightClickAt(c.at, c.at);
        EXPECT_EQ(g_sent, std::vector<std::string>{c.picked});
    }
}

TEST_F(SpritePicking, TheAlphaMaskIsMadeOncePerRectangle) {
    const std::vector<uint8_t>& mask = SpriteAlphaMask(kSheet, PixelRect{4, 4, 4, 4});
    EXPECT_EQ(&mask, &SpriteAlphaMask(kSheet, PixelRect{4, 4, 4, 4}));
    ASSERT_EQ(mask.size(), 16u);
    EXPECT_EQ(mask[0], 0);     // (4, 4)
    EXPECT_EQ(mask[15], 255);  // (7, 7)
    // Outside the sheet the mask is transparent.
    const std::vector<uint8_t>& edge = SpriteAlphaMask(kSheet, PixelRect{18, 18, 4, 4});
    EXPECT_EQ(edge[2 * 4 + 2], 0);
}

}  // namespace

namespace {

// The frame loop handles the server's messages, then the input, then draws:
// a press is matched against the figures of the last frame, and the world
// update handled just before it may have moved them. Here the renderer builds
// the frame from one world update, the dispatcher takes the next, and the
// press goes through the game screen to the real target completion and
// request builders.
class DrawnFigureClick : public GameScreenTest {
protected:
    static constexpr uint16_t kDrawn = 300;  // the figure under the press
    static constexpr uint16_t kOther = 301;
    using Standing = std::vector<std::pair<int, uint16_t>>;  // {cell, creature id} of each Gaper

    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        InitPictureTables(0, 0, 0);
        InitScreenCellGeometry();
        SetWorldViewWindowPosition(kSceneWorldViewX, kSceneWorldViewY);
        drawnCell_ = FindScreenCell(13, 16);
        nextCell_ = FindScreenCell(13, 10);
        otherCell_ = FindScreenCell(16, 13);
        ASSERT_GE(drawnCell_, 0);
        ASSERT_GE(nextCell_, 0);
        ASSERT_GE(otherCell_, 0);
        // The Gapers' sheet opaque wherever their picture lies.
        const PictureRect gaper = CreatureFrame(kGaperKind, 2, 0);
        sf::Image opaque;
        opaque.create(static_cast<unsigned>(gaper.left + gaper.width), static_cast<unsigned>(gaper.top + gaper.height),
                      kSceneCreature);
        ASSERT_TRUE(Sheet().loadFromImage(opaque));
        ForgetSheetPixels();
    }
    void TearDown() override {
        Sheet() = sf::Texture();
        ForgetSheetPixels();
        DrawnSpriteList().clear();
        GameScreenTest::TearDown();
    }
    static sf::Texture& Sheet() { return const_cast<sf::Texture&>(GetSheetTexture(SHEET_5150)); }

    // The world update of the player on cell 90 with the Gapers standing.
    static void Update(const Standing& gapers) {
        WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
        for (const auto& [cell, id] : gapers) update.creatures.push_back(StandingGaper(static_cast<uint16_t>(cell), id));
        ASSERT_TRUE(Dispatch(WriteWorldUpdate(update)));
    }
    // The frame drawn from the first update, then the second update handled.
    void Stage(const Standing& after) {
        requests_.AdvanceClock(5000);  // past the whisper's and the actions' limits
        Update({{drawnCell_, kDrawn}, {otherCell_, kOther}});
        FramePlan plan;
        FrameRenderState frame;
        BuildWorldFrame(plan, frame, 0, 0, 1000);
        Update(after);
        requests_.Clear();
    }
    // A press and release of the button on the middle of the Gaper as drawn
    // on the cell.
    void ClickDrawnGaper(int cell, int32_t button) {
        const ScenePoint middle = DrawnGaperMiddle(cell);
        Press(middle.x, middle.y, button);
        Release(middle.x, middle.y, button);
    }

    RequestRecorder requests_;
    int drawnCell_ = -1;
    int nextCell_ = -1;
    int otherCell_ = -1;
};

TEST_F(DrawnFigureClick, AWhisperAndAnAttackGoToTheFigureDrawnUnderThePointer) {
    struct Case {
        const char* what;
        Standing after;  // the world update handled before the press
        std::vector<std::string> whisper;
        std::vector<std::string> attack;
    };
    const Case cases[] = {
        {"nothing moved", {{drawnCell_, kDrawn}, {otherCell_, kOther}}, {"whisper(300,hello)"}, {"target(255,300)"}},
        {"it stepped away and the other took its cell", {{nextCell_, kDrawn}, {drawnCell_, kOther}},
         {"whisper(300,hello)"}, {"target(255,300)"}},
        {"it left the view and the other took its cell", {{drawnCell_, kOther}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage(c.after);
        ProcessChatLine("/whisper hello");
        ASSERT_EQ(GetTargetMode(), 284);
        ClickDrawnGaper(drawnCell_, kMouseLeft);
        EXPECT_EQ(requests_.Calls(), c.whisper);
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);

        Stage(c.after);
        ClickDrawnGaper(drawnCell_, kMouseRight);
        EXPECT_EQ(requests_.Calls(), c.attack);
    }
}

}  // namespace
