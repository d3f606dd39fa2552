#pragma once
// Least form of the shell's text helper, until the shell's own lands.
#include <string>

// A copy in which every byte A to Z is lowered ("C" locale); other bytes,
// 0x80 and above included, stay as they are.
std::string ToLower(const std::string& text);
