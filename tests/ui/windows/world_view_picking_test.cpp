// Pixel picking on the sprites of the last frame: the narrow and the wide
// radius, the top-most sprite first, trees for chopping.
#include "ui/windows/world_view_picking.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "state/game_state.h"
#include "support/x_display_hold.h"
#include "walk_recorder.h"
#include "world/render/render_results.h"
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

    void Draw(int32_t cell, int32_t x, int32_t y, DrawnSpriteKind kind = DrawnSpriteKind::kCreature) {
        DrawnSprite sprite;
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
    GetVisibleCells().drawType[40] = 81;  // a large creature: radii 8 and 11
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
