/*
 * Measures UTF-8 text in the screen font and shortens it from the front, always by whole code
 * points.
 */
#include "shell/login/creation_text_fit.h"

#include <SFML/Graphics/Text.hpp>

#include "shell/base/utf8_text.h"
#include "ui/dialog_drawing.h"
#include "world/fonts.h"

float TextWidth(const std::string& text, unsigned size) { return LoginTextWidth(text, size); }

float TextPrefixWidth(const std::string& text, size_t byteCount, unsigned size) {
    const sf::Text shape(sf::String::fromUtf8(text.begin(), text.end()), GetScreenFont(), size);
    // SFML indexes characters, not bytes: for "éa" and byteCount 2 the index is 1, where the a
    // starts.
    const size_t index = Utf8Length(std::string_view(text).substr(0, byteCount));
    return shape.findCharacterPos(index).x;
}

std::string FitTextWithEllipsis(const std::string& text, float width, unsigned size, bool ellipsis) {
    if (TextWidth(text, size) <= width) return text;
    const std::string prefix = ellipsis ? "..." : "";
    // When not even one character fits, rest ends empty and the prefix alone is returned, even if
    // it is wider than width.
    std::string rest = text;
    while (!rest.empty() && TextWidth(prefix + rest, size) > width) rest.erase(0, NextCodePointOffset(rest, 0));
    return prefix + rest;
}
