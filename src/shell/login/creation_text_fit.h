#pragma once
// Measuring and fitting the creation screen's UTF-8 texts in the screen font.
#include <cstddef>
#include <string>

// The width of the text's local bounds.
float TextWidth(const std::string& text, unsigned size);
// Where the character after the first byteCount bytes starts (its code-point
// index is the number of code points in those bytes).
float TextPrefixWidth(const std::string& text, size_t byteCount, unsigned size);
// The text when it fits; otherwise its end, whole code points taken off the
// front until prefix + rest fits (the prefix "..." with ellipsis, else none).
std::string FitTextWithEllipsis(const std::string& text, float width, unsigned size, bool ellipsis);
