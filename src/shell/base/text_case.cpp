#include "shell/base/text_case.h"

std::string ToLower(const std::string& text) {
    std::string out = text;
    // The "C" locale's tolower, written out so that the process locale
    // cannot change it.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
