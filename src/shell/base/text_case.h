#pragma once
#include <string>
// A copy with every byte passed through tolower of the "C" locale: A to Z
// become a to z, every other byte (0x80 and above too) stays as it is.
std::string ToLower(const std::string& text);
// The six white-space bytes of the "C" locale: space, tab, line feed,
// vertical tab, form feed and carriage return.
constexpr bool IsWhiteSpaceByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
