// Least form of the shell's lower-casing helper, until the shell's own lands.
#pragma once

#include <string>

// A copy with A to Z turned into a to z; every other byte, bytes of 0x80 and
// above included, stays as it is.
std::string ToLower(const std::string& text);
