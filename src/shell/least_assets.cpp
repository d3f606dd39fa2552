/*
 * Shifts each capital by its distance from 'A': 'C' becomes 'c'.
 */
#include "shell/least_assets.h"

std::string ToLower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}
