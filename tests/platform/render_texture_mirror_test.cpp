// A render texture's mirror holds the render texture's pictures the right way
// up, copied area by area as they are drawn, under the virtual X server.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

#include "platform/lasting_render_texture.h"
#include "platform/render_texture_mirror.h"
#include "support/pixel_region.h"
#include "support/x_display_hold.h"

namespace {
class RenderTextureMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        picture_.texture = MakeLastingRenderTexture(64, 32, sf::Color::Black);
        ASSERT_TRUE(picture_.texture);
        ASSERT_TRUE(reader_.create(64, 32));
    }

    void Fill(int left, int top, int width, int height, sf::Color colour) {
        sf::RectangleShape box({float(width), float(height)});
        box.setPosition(float(left), float(top));
        box.setFillColor(colour);
        picture_.texture->draw(box, sf::RenderStates(sf::BlendNone));
        NoteDrawnInto(picture_, sf::IntRect(left, top, width, height));
    }

    // What a frame that draws the readable texture 1:1 shows.
    sf::Image Shown() {
        reader_.clear(sf::Color::Magenta);
        reader_.draw(sf::Sprite(ReadableTexture(picture_)), sf::RenderStates(sf::BlendNone));
        return ReadPixels(reader_);
    }

    MirroredRenderTexture picture_;
    sf::RenderTexture reader_;
};

TEST_F(RenderTextureMirrorTest, TheMirrorShowsEachAreaAsDrawnAndNothingElseChanges) {
    MakeMirror(picture_);
    ASSERT_TRUE(picture_.mirror);
    Fill(2, 3, 10, 4, sf::Color::Red);
    Fill(40, 20, 6, 9, sf::Color::Green);
    sf::Image shown = Shown();
    EXPECT_TRUE(&ReadableTexture(picture_) == picture_.mirror.get());
    EXPECT_TRUE(RegionIs(shown, {2, 3, 10, 4}, sf::Color::Red));
    EXPECT_TRUE(RegionIs(shown, {40, 20, 6, 9}, sf::Color::Green));
    EXPECT_TRUE(RegionIs(shown, {0, 0, 64, 3}, sf::Color::Black));
    EXPECT_TRUE(RegionIs(shown, {12, 3, 28, 29}, sf::Color::Black));

    // A later drawing reaches the mirror at the next read; the rest stays.
    Fill(20, 0, 4, 2, sf::Color::Blue);
    shown = Shown();
    EXPECT_TRUE(RegionIs(shown, {20, 0, 4, 2}, sf::Color::Blue));
    EXPECT_TRUE(RegionIs(shown, {2, 3, 10, 4}, sf::Color::Red));
    EXPECT_TRUE(RegionIs(shown, {40, 20, 6, 9}, sf::Color::Green));
    EXPECT_TRUE(RegionIs(shown, {24, 0, 16, 3}, sf::Color::Black));
}

TEST_F(RenderTextureMirrorTest, WithoutAMirrorTheRenderTextureItselfIsRead) {
    Fill(0, 0, 64, 32, sf::Color::Yellow);
    EXPECT_TRUE(&ReadableTexture(picture_) == &picture_.texture->getTexture());
    EXPECT_TRUE(RegionIs(Shown(), {0, 0, 64, 32}, sf::Color::Yellow));

    // A mirror too small for the render texture takes no copy.
    sf::Texture small;
    ASSERT_TRUE(small.create(32, 32));
    EXPECT_FALSE(MirrorRenderTextureArea(*picture_.texture, sf::IntRect(0, 0, 8, 8), small));
}
}  // namespace
