/*
 * Edits its own copy byte by byte, leaving the caller's string unchanged.
 */
#include "shell/least_names.h"

std::string ToLower(const std::string& text) {
    std::string lowered = text;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}
