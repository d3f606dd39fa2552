/*
 * Maps the text byte by byte, with no knowledge of its encoding. A "%" is itself escaped, to
 * "%25", so it can't be mistaken for the start of an escape.
 */
#include "shell/logs/safe_file_name.h"

std::string SafeFileName(const std::string& text, bool lowerCase) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool kept = upper || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!kept) {
            // A plain char may be negative, which would index outside kHex; as unsigned, 0xE9
            // splits into 14 and 9, "%E9".
            const auto byte = static_cast<unsigned char>(c);
            result += '%';
            result += kHex[byte >> 4];
            result += kHex[byte & 0x0F];
        } else if (upper && lowerCase) {
            result += static_cast<char>(c - 'A' + 'a');
        } else {
            result += c;
        }
    }
    return result;
}
