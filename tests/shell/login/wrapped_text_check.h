// Shared by the tests of a server's text wider than its box on the login and
// creation screens: such a text, and the check by pixels that its box shows
// it wrapped: its first words on the first line, as many as the box's width
// holds, centred; and as many lines as the box is high. Measured in the
// screen font loaded in the test's process. Needs an X display.
#pragma once
#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rect.h"
#include "support/pixel_region.h"
#include "ui/dialog_drawing.h"
#include "world/fonts.h"

namespace wrapped_text {
// 138 bytes: a refusal a server may give for a name that is taken.
inline const std::string kTakenName =
    "The name Brannoc is already taken by another character on this world; please choose another name, or log in "
    "with the account that owns it.";
inline constexpr unsigned kBoxTextSize = 15;

// The longest run of the text's first words, one blank apart, that the
// width holds.
inline std::string FirstLineOf(const std::string& text, float width) {
    std::string line;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (LoginTextWidth(longer, kBoxTextSize) > width) break;
        line = longer;
        start = end + 1;
    }
    return line;
}

// The text's ink (pixels that pass `ink`) in the box: the first line reaches
// as far to both sides as the text's first words do, and each line the box
// holds shows.
inline void ExpectWrappedIntoBox(const sf::Image& image, const std::string& text, const AreaRect& box, PixelTest ink) {
    const PixelBox drawn = FindPixels(image, box, ink);
    ASSERT_FALSE(drawn.Empty()) << "nothing drawn in the box";
    const float spacing = GetScreenFont().getLineSpacing(kBoxTextSize);
    const std::string first = FirstLineOf(text, box.width);
    ASSERT_FALSE(first.empty());
    const PixelBox line = FindPixels(image, {box.left, float(drawn.top), box.width, spacing - 2}, ink);
    EXPECT_NEAR(line.Width(), LoginTextWidth(first, kBoxTextSize), 3) << "the first line is not '" << first << "'";
    EXPECT_NEAR(line.CentreX(), box.left + box.width / 2, 2.5);
    const int lines = static_cast<int>(std::floor(box.height / spacing));
    ASSERT_GE(lines, 2);
    for (int k = 0; k < lines; ++k)
        EXPECT_FALSE(FindPixels(image, {box.left, drawn.top + k * spacing, box.width, 8}, ink).Empty()) << "line " << k;
}
}  // namespace wrapped_text
