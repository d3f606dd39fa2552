// Drawing into an off-screen target under the virtual X server.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>

#include "platform/sprite_draw.h"
#include "support/pixel_region.h"
#include "support/x_display_hold.h"

namespace {
// Gives each test a fresh 16 x 16 target, cleared to black so that untouched pixels can be told
// from drawn ones. A skip in SetUp keeps the test's body from running.
class SpriteDrawTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(target_.create(16, 16));
        target_.clear(sf::Color::Black);
    }
    sf::Image Read() { return ReadPixels(target_); }
    sf::RenderTexture target_;
};
}  // namespace

TEST_F(SpriteDrawTest, EmptyTextureOrRectangleDrawsNothing) {
    // A texture that was never created has a size of 0 x 0.
    const sf::Texture empty;
    EXPECT_FALSE(DrawTextureRect(target_, empty, PixelRect{0, 0, 8, 8}, SpriteDraw{}));
    EXPECT_FALSE(DrawWholeTexture(target_, empty, SpriteDraw{}));
    sf::Image red;
    red.create(4, 4, sf::Color::Red);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(red));
    // The texture is a real one now, so the refusal comes from the rectangle: first no width, then
    // no height.
    EXPECT_FALSE(DrawTextureRect(target_, texture, PixelRect{0, 0, 0, 4}, SpriteDraw{}));
    EXPECT_FALSE(DrawTextureRect(target_, texture, PixelRect{0, 0, 4, 0}, SpriteDraw{}));
    EXPECT_TRUE(RegionIs(Read(), {0, 0, 16, 16}, sf::Color::Black));
}

TEST_F(SpriteDrawTest, UnguardedSpriteOfAnEmptyTexturePaintsWhite) {
    // Why the guard exists: the library draws such a sprite as a white box.
    const sf::Texture empty;
    sf::Sprite sprite(empty, sf::IntRect(0, 0, 8, 8));
    target_.draw(sprite);
    EXPECT_EQ(Read().getPixel(2, 2), sf::Color::White);
}

TEST_F(SpriteDrawTest, DrawsTheSourceRectangleAtItsPlace) {
    sf::Image sheet;
    // Red on the left half and green on the right, so the colour drawn tells which part of the
    // sheet was taken.
    sheet.create(8, 4, sf::Color::Red);
    for (unsigned y = 0; y < 4; ++y)
        for (unsigned x = 4; x < 8; ++x) sheet.setPixel(x, y, sf::Color::Green);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(sheet));
    // The 4 x 4 source lands on x 10 to 13 and y 2 to 5; the black strips checked below lie right
    // beside it, at x = 9 and from x = 14.
    EXPECT_TRUE(DrawTextureRect(target_, texture, PixelRect{4, 0, 4, 4}, SpriteDraw{10, 2}));
    // The scale of 2 makes the 4 x 4 source cover 8 x 8 pixels, x 0 to 7 and y 8 to 15.
    EXPECT_TRUE(DrawTextureRect(target_, texture, PixelRect{0, 0, 4, 4}, SpriteDraw{0, 8, 2, 2}, sf::Color::Blue));
    const sf::Image image = Read();
    EXPECT_TRUE(RegionIs(image, {10, 2, 4, 4}, sf::Color::Green));
    EXPECT_TRUE(RegionIs(image, {14, 0, 2, 8}, sf::Color::Black));
    EXPECT_TRUE(RegionIs(image, {9, 0, 1, 8}, sf::Color::Black));
    // Red tinted blue is black-blue: (255,0,0) * (0,0,255) = (0,0,0).
    EXPECT_TRUE(RegionIs(image, {0, 8, 16, 8}, sf::Color::Black));
}
