/*
 * Cuts server text to the byte bound without splitting a UTF-8 sequence, either from a view or
 * while popping it from a message.
 */
#include "net/server_text.h"

#include "shell/base/utf8_text.h"

namespace {
// One byte past the bound tells whether the cut splits a code point.
constexpr std::size_t kBytesTaken = kServerTextMaxBytes + 1;

// If a three-byte sequence fills bytes 4095 to 4097, the cut falls back to 4094 bytes.
void Bound(std::string& text) { text.resize(Utf8CutOffset(text, kServerTextMaxBytes)); }
}  // namespace

std::string BoundServerText(std::string_view text) {
    // The view is cut before the string is made, so only the kept bytes are copied.
    return std::string(text.substr(0, Utf8CutOffset(text, kServerTextMaxBytes)));
}

std::string PopServerText(NetworkMessage& message) {
    std::string text = message.PopString(kBytesTaken);
    Bound(text);
    return text;
}

std::vector<std::string> PopServerTexts(NetworkMessage& message, std::size_t keptCount) {
    std::vector<std::string> texts = message.PopStringArray(keptCount, kBytesTaken);
    for (std::string& text : texts) Bound(text);
    return texts;
}
