#pragma once
#include <string>

// A text made usable as part of a file name: ASCII letters and digits, "-"
// and "_" are kept (letters lower-cased when asked); every other byte, blanks
// and each byte of a multi-byte character included, becomes "_". The length
// never changes.
std::string SafeFileName(const std::string& text, bool lowerCase);
