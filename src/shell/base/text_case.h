#pragma once
#include <string>
// A copy with every byte passed through tolower of the "C" locale: A to Z
// become a to z, every other byte (0x80 and above too) stays as it is.
std::string ToLower(const std::string& text);
