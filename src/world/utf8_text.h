#pragma once
// Conversions between the UTF-8 texts of the game state (server texts, the
// chat line, the text log) and the window library's strings of code points.
// Server texts may be malformed: decoding never reads past the end of the
// text and turns every malformed sequence into one code point 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <SFML/System/String.hpp>

// A sequence cut short by the end of the text decodes as one code point 0
// and ends the text; a lead byte whose continuation bytes are missing or
// wrong, a stray continuation byte, a byte that starts no sequence, and a
// sequence that names a surrogate or lies above U+10FFFF each decode as one
// code point 0, and decoding goes on after the bytes taken.
sf::String ToSfString(const std::string& utf8);
// The code point that starts at byte `offset` (below the text's size),
// decoded as ToSfString decodes it, and `offset` moved past the bytes it
// took (to the end for a sequence cut short).
uint32_t DecodeUtf8At(std::string_view utf8, std::size_t& offset);

// Code points that UTF-8 cannot carry (surrogates, above U+10FFFF) are left out.
std::string ToUtf8String(const sf::String& text);

// Bytes of one code point in UTF-8: 1 to 4, 0 for one that is left out.
std::size_t Utf8Size(uint32_t codePoint);
// Bytes of the whole string in UTF-8, without building it.
std::size_t Utf8Size(const sf::String& text);
