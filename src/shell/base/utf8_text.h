#pragma once
// Byte-level helpers over UTF-8 text for fields edited by code point.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The code point's UTF-8 bytes (1 to 4); empty above U+10FFFF.
std::string EncodeUtf8(uint32_t codePoint);
// The number of bytes that are not continuation bytes (0x80 to 0xBF).
size_t Utf8Length(std::string_view text);
// From a byte offset, the offset after the next code point: one byte on, then
// past every continuation byte; at most the text's length.
size_t NextCodePointOffset(std::string_view text, size_t offset);
// From a byte offset, the start of the code point before it; 0 at the start.
size_t PreviousCodePointOffset(std::string_view text, size_t offset);
// Where to cut the text so that at most maxBytes bytes stay and no code point
// is split: the text's length when it is no longer, else maxBytes moved back
// to the start of a sequence that would reach past it. Bytes that belong to
// no sequence are cut anywhere, so the cut is never more than 3 bytes early.
size_t Utf8CutOffset(std::string_view text, size_t maxBytes);
