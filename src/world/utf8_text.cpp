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

sf::String ToSfString(const std::string& utf8) {
    std::basic_string<sf::Uint32> out;
    out.reserve(utf8.size());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        uint32_t codePoint = 0;
        const int trailing = TrailingBytes(lead, codePoint);
        if (trailing < 0) {
            out.push_back(kMalformed);
            ++i;
            continue;
        }
        std::size_t taken = 1;
        bool wellFormed = true;
        bool cutShort = false;
        for (int k = 0; k < trailing; ++k) {
            if (i + taken >= size) {
                cutShort = true;
                break;
            }
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            if (!IsContinuation(next)) {
                wellFormed = false;  // the byte that broke the sequence starts the next one
                break;
            }
            codePoint = (codePoint << 6) | (next & 0x3Fu);
            ++taken;
        }
        if (cutShort) {
            // Cut short by the end of the text: what is left is one code point 0.
            out.push_back(kMalformed);
            break;
        }
        if (!wellFormed || codePoint > kLastCodePoint || IsSurrogate(codePoint)) codePoint = kMalformed;
        out.push_back(codePoint);
        i += taken;
    }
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
