#include "world/utf8_text.h"

#include "shell/base/utf8_text.h"

namespace {
constexpr uint32_t kMalformed = 0;
constexpr uint32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Trailing bytes a lead byte announces and the payload bits it carries; -1
// for a byte that starts no sequence.
int TrailingBytes(unsigned char lead, uint32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1Fu;
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0Fu;
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07u;
        return 3;
    }
    return -1;
}
}  // namespace

uint32_t DecodeUtf8At(std::string_view utf8, std::size_t& offset) {
    const std::size_t size = utf8.size();
    const auto lead = static_cast<unsigned char>(utf8[offset]);
    uint32_t codePoint = 0;
    const int trailing = TrailingBytes(lead, codePoint);
    if (trailing < 0) {
        ++offset;
        return kMalformed;
    }
    std::size_t taken = 1;
    for (int k = 0; k < trailing; ++k) {
        if (offset + taken >= size) {
            // Cut short by the end of the text: what is left is one code point 0.
            offset = size;
            return kMalformed;
        }
        const auto next = static_cast<unsigned char>(utf8[offset + taken]);
        if (!IsContinuation(next)) {
            // The byte that broke the sequence starts the next one.
            offset += taken;
            return kMalformed;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        ++taken;
    }
    offset += taken;
    return codePoint > kLastCodePoint || IsSurrogate(codePoint) ? kMalformed : codePoint;
}

sf::String ToSfString(const std::string& utf8) {
    std::basic_string<sf::Uint32> out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(DecodeUtf8At(utf8, i));
    return sf::String(out);
}

std::size_t Utf8Size(uint32_t c) {
    if (c > kLastCodePoint || IsSurrogate(c)) return 0;
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (c < 0x10000) return 3;
    return 4;
}

std::size_t Utf8Size(const sf::String& text) {
    std::size_t bytes = 0;
    for (const sf::Uint32 c : text) bytes += Utf8Size(c);
    return bytes;
}

std::string ToUtf8String(const sf::String& text) {
    std::string out;
    out.reserve(text.getSize());
    // Code points that cannot be written in UTF-8 are left out.
    for (const sf::Uint32 c : text)
        if (Utf8Size(c) != 0) out += EncodeUtf8(c);
    return out;
}
