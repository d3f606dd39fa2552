/*
 * Encodes single code points, and counts, steps through and cuts UTF-8 text by byte ranges alone.
 * Continuation bytes mark the inside of a code point, so counting and stepping pass over them;
 * only the cut works out a sequence's length from its lead byte. Malformed text is not rejected.
 */
#include "shell/base/utf8_text.h"

namespace {
bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The bytes of the sequence a lead byte starts; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    return 1;
}

constexpr size_t kLongestSequence = 4;
}  // namespace

std::string EncodeUtf8(uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, splits into 4, 6 and 6 bits and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (unsigned char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

size_t NextCodePointOffset(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    // The first step is unconditional, so the offset moves forward even from a stray continuation
    // byte.
    ++offset;
    while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

size_t PreviousCodePointOffset(std::string_view text, size_t offset) {
    if (offset > text.size()) offset = text.size();
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

size_t Utf8CutOffset(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // The lead byte of the code point that the first byte past the cut belongs to.
    size_t lead = maxBytes;
    // Three steps back are enough, since the last byte of a 4-byte sequence lies 3 after its lead.
    while (lead > 0 && maxBytes - lead < kLongestSequence - 1 && IsContinuation(static_cast<unsigned char>(text[lead])))
        --lead;
    const auto byte = static_cast<unsigned char>(text[lead]);
    if (IsContinuation(byte)) return maxBytes;  // stray continuation bytes: no code point to keep whole
    // Take "a" followed by E2 82 AC with maxBytes 3: the search goes back from AC to E2 at offset
    // 1, and 1 + 3 is past 3, so the cut falls at 1 and only "a" stays.
    return lead + SequenceLength(byte) > maxBytes ? lead : maxBytes;
}
