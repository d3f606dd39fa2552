#pragma once
#include <string>

// A text made usable as part of a file name, one to one, so that two names
// never share a file: ASCII letters and digits, "-" and "_" are kept (letters
// lower-cased when asked); every other byte, blanks and each byte of a
// multi-byte character included, becomes "%" and its two upper-case hex
// digits ("ann lee" gives "ann%20lee", "ann.lee" gives "ann%2Elee"). A name of
// kept characters only is its own file name. The chat logs and the hotkey
// reports both name their files by it.
std::string SafeFileName(const std::string& text, bool lowerCase);
