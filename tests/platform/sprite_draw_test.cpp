// Drawing into an off-screen target under the virtual X server.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>

#include "platform/x_display_hold.h"
#include "platform/sprite_draw.h"

namespace {
class SpriteDrawTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(target_.create(16, 16));
        target_.clear(sf::Color::Black);
    }
    sf::Image Read() {
        target_.display();
        return target_.getTexture().copyToImage();
    }
    sf::RenderTexture target_;
};
}  // namespace

TEST_F(SpriteDrawTest, EmptyTextureOrRectangleDrawsNothing) {
    const sf::Texture empty;
    EXPECT_FALSE(DrawTextureRect(target_, empty, PixelRect{0, 0, 8, 8}, SpriteDraw{}));
    EXPECT_FALSE(DrawWholeTexture(target_, empty, SpriteDraw{}));
    sf::Image red;
    red.create(4, 4, sf::Color::Red);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(red));
    EXPECT_FALSE(DrawTextureRect(target_, texture, PixelRect{0, 0, 0, 4}, SpriteDraw{}));
    EXPECT_FALSE(DrawTextureRect(target_, texture, PixelRect{0, 0, 4, 0}, SpriteDraw{}));
    const sf::Image image = Read();
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) ASSERT_EQ(image.getPixel(x, y), sf::Color::Black) << x << "," << y;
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
    sheet.create(8, 4, sf::Color::Red);
    for (unsigned y = 0; y < 4; ++y)
        for (unsigned x = 4; x < 8; ++x) sheet.setPixel(x, y, sf::Color::Green);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(sheet));
    EXPECT_TRUE(DrawTextureRect(target_, texture, PixelRect{4, 0, 4, 4}, SpriteDraw{10, 2}));
    EXPECT_TRUE(DrawTextureRect(target_, texture, PixelRect{0, 0, 4, 4}, SpriteDraw{0, 8, 2, 2}, sf::Color::Blue));
    const sf::Image image = Read();
    EXPECT_EQ(image.getPixel(10, 2), sf::Color::Green);
    EXPECT_EQ(image.getPixel(13, 5), sf::Color::Green);
    EXPECT_EQ(image.getPixel(14, 2), sf::Color::Black);
    EXPECT_EQ(image.getPixel(9, 2), sf::Color::Black);
    // Red tinted blue is black-blue: (255,0,0) * (0,0,255) = (0,0,0).
    EXPECT_EQ(image.getPixel(7, 15), sf::Color::Black);
    EXPECT_EQ(image.getPixel(8, 15), sf::Color::Black);
}
