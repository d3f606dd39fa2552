// A text laid out once: its bounds are the text object's local bounds and
// its glyph quads, drawn from the font's texture, are the text object's
// picture, for blanks, tabs, line breaks, kerning pairs and letters beyond
// ASCII; it is measured once per font, size and text and kept, the kept
// texts are dropped whole past their limit, and with the fonts loaded again.
#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

#include "support/dejavu_fonts.h"
#include "support/pixel_region.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "world/fonts.h"
#include "world/render/text_layout.h"
#include "world/utf8_text.h"

namespace {

// The kept layouts outlive a test, so both SetUp and TearDown forget them. That is what lets the
// exact counts below start from zero, whatever test ran before.
class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(LoadDejaVuFonts());
        ForgetTextLayouts();
    }
    void TearDown() override { ForgetTextLayouts(); }
    static const sf::Font& Font() { return FontByIndex(1); }
};

const char* const kTexts[] = {"Walker 12",  "AVAWAY To", "tab\there",  "two\nlines", "\xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
                              "trailing  ", "  leading", "car\rriage", " ",          "Ghost of Mira"};

TEST_F(TextLayoutTest, TheBoundsAreTheTextObjectsLocalBounds) {
    for (unsigned size : {7u, 9u, 14u, 17u})
        for (const char* utf8 : kTexts) {
            const sf::Text text(ToSfString(utf8), Font(), size);
            const sf::FloatRect want = text.getLocalBounds();
            // The reference points into the kept layouts, so it is read before the next call,
            // which may drop them.
            const TextLayout& layout = LayOutText(Font(), size, utf8);
            SCOPED_TRACE(testing::Message() << "'" << utf8 << "' at " << size);
            EXPECT_FLOAT_EQ(layout.left, want.left);
            EXPECT_FLOAT_EQ(layout.top, want.top);
            EXPECT_FLOAT_EQ(layout.width, want.width);
            EXPECT_FLOAT_EQ(layout.height, want.height);
        }
    // An empty text is a valid layout with no quads and no width, not a failure.
    EXPECT_EQ(LayOutText(Font(), 9, "").vertices.size(), 0u);
    EXPECT_EQ(LayOutText(Font(), 9, "").width, 0);
}

TEST_F(TextLayoutTest, ItsGlyphsDrawTheTextObjectsPicture) {
    sf::RenderTexture own, library;
    ASSERT_TRUE(own.create(320, 80));
    ASSERT_TRUE(library.create(320, 80));
    for (unsigned size : {9u, 15u})
        for (const char* utf8 : kTexts) {
            const sf::Vector2f at(7, 11);
            library.clear(sf::Color(40, 50, 65));
            sf::Text text(ToSfString(utf8), Font(), size);
            text.setFillColor(sf::Color(255, 0, 255));
            text.setPosition(at);
            library.draw(text);
            own.clear(sf::Color(40, 50, 65));
            // A copy, because the loop below moves and colours the vertices. Changing the kept
            // layout itself would shift the text again at its next use.
            std::vector<sf::Vertex> vertices = LayOutText(Font(), size, utf8).vertices;
            for (sf::Vertex& v : vertices) {
                v.position += at;
                v.color = sf::Color(255, 0, 255);
            }
            sf::RenderStates states;
            // A font holds one texture per character size, and the quads' texture coordinates
            // point into the one for this size.
            states.texture = &Font().getTexture(size);
            own.draw(vertices.data(), vertices.size(), sf::Quads, states);
            const sf::Image a = ReadPixels(own), b = ReadPixels(library);
            // Differing pixels are counted, so a bad picture gives one message instead of up to
            // 320 * 80 = 25600.
            int differing = 0;
            for (unsigned y = 0; y < 80; ++y)
                for (unsigned x = 0; x < 320; ++x) differing += !Near(a.getPixel(x, y), b.getPixel(x, y), 0);
            EXPECT_EQ(differing, 0) << "'" << utf8 << "' at " << size;
        }
}

TEST_F(TextLayoutTest, ATextIsLaidOutOnceAndKeptUntilTheLimitOrTheFontsLoadAgain) {
    const TextLayout& first = LayOutText(Font(), 9, "Walker 12");
    // Equal addresses show that the second call returned the kept layout, not a fresh one with the
    // same values.
    EXPECT_EQ(&LayOutText(Font(), 9, "Walker 12"), &first);
    EXPECT_EQ(TextLayoutCount(), 1u);
    LayOutText(Font(), 10, "Walker 12");  // another size is another layout
    LayOutText(FontByIndex(2), 9, "Walker 12");  // and another font
    EXPECT_EQ(TextLayoutCount(), 3u);

    // Each number is a text not seen before, so each pass adds one layout: the count goes from 3
    // up to the limit without any being dropped.
    for (std::size_t i = TextLayoutCount(); i < kTextLayoutLimit; ++i) LayOutText(Font(), 9, std::to_string(i));
    EXPECT_EQ(TextLayoutCount(), kTextLayoutLimit);
    // A new text at the limit empties the store first and is then its only entry. From here on the
    // reference taken at the start must not be used.
    LayOutText(Font(), 9, "one too many");
    EXPECT_EQ(TextLayoutCount(), 1u);

    {
        TempWorkingFolder folder;
        WriteDejaVuFonts(folder.Path());
        ASSERT_TRUE(LoadFonts());
    }
    // One layout was kept before the load, so a count of 2 here would mean that the load had left
    // it in place.
    LayOutText(Font(), 9, "after the load");
    EXPECT_EQ(TextLayoutCount(), 1u);
}

}  // namespace
