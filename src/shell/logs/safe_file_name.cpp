#include "shell/logs/safe_file_name.h"

std::string SafeFileName(const std::string& text, bool lowerCase) {
    std::string result = text;
    for (char& c : result) {
        bool upper = c >= 'A' && c <= 'Z';
        bool kept = upper || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!kept) {
            c = '_';
        } else if (upper && lowerCase) {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}
