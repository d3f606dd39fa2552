// A small, fast PNG writer. The stand-in sheets are mostly transparent, so a
// single fixed-Huffman deflate block that only looks for repeats of the
// previous pixel and of the row above compresses them well at memory speed;
// the graphics library's own writer takes seconds for the larger sheets.
#include "canvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdio>

namespace {

// Entry n is the remainder that byte n leaves after eight single-bit steps, lowest bit first, so
// that Crc32 can take a whole byte per lookup.
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    // Built on the first call; the language makes that initialisation safe when several threads
    // write pictures at once.
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    // Undoes the inversion at the end of an earlier call, so passing that result as crc continues
    // the sum over split data.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Keeps a plain sum and a sum of sums, reduced only once per chunk for speed. Empty input gives 1;
// the single byte 0x61 gives 98 in both halves, 0x00620062.
uint32_t Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    while (size > 0) {
        const size_t chunk = size < 5552 ? size : 5552;  // largest run without overflow
        for (size_t i = 0; i < chunk; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
        data += chunk;
        size -= chunk;
    }
    return (b << 16) | a;
}

// Packs codes of odd lengths into bytes. Fewer than 8 bits wait in acc_ between calls, so another
// 32 always fit.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    // Appends the low `count` bits of value, least significant first.
    void Bits(uint32_t value, int count) {
        // Nothing is masked here, so value must have no bits set above count, or they would spoil
        // the codes that follow.
        acc_ |= uint64_t(value) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(uint8_t(acc_));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    // Fills the last byte up with zero bits and adds none on a byte boundary. It must run before
    // anything is appended to the vector directly.
    void Flush() {
        if (used_ > 0) out_.push_back(uint8_t(acc_));
        acc_ = 0;
        used_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int used_ = 0;
};

// Huffman codes go out highest bit first, while BitWriter sends the lowest first. The 8-bit code
// 0x30 (00110000) thus becomes 0x0C.
uint32_t Reverse(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    return reversed;
}

struct FixedCodes {
    uint32_t bits[288];
    int lengths[288];
    uint32_t distanceBits[30];
};

// The fixed Huffman codes of deflate, bit-reversed once for the LSB-first stream.
const FixedCodes& Codes() {
    // Symbols 0 to 255 are literal bytes, 256 ends the block and 257 upwards stand for match
    // lengths.
    static const FixedCodes codes = [] {
        FixedCodes c{};
        for (int s = 0; s < 288; ++s) {
            int length;
            uint32_t code;
            if (s < 144) length = 8, code = 0x30 + s;
            else if (s < 256) length = 9, code = 0x190 + (s - 144);
            else if (s < 280) length = 7, code = s - 256;
            else length = 8, code = 0xC0 + (s - 280);
            c.bits[s] = Reverse(code, length);
            c.lengths[s] = length;
        }
        for (int d = 0; d < 30; ++d) c.distanceBits[d] = Reverse(uint32_t(d), 5);
        return c;
    }();
    return codes;
}

void LiteralOrLengthSymbol(BitWriter& w, int symbol) { w.Bits(Codes().bits[symbol], Codes().lengths[symbol]); }

constexpr int kLengthBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Takes lengths from 3 to 258 and distances from 1 to 32768; smaller values would walk off the
// front of the tables. Length 100 falls under base 99 at index 22, so it is sent as symbol 279
// with 1 in four extra bits.
void Match(BitWriter& w, int length, int distance) {
    int lc = 28;
    while (kLengthBase[lc] > length) --lc;
    LiteralOrLengthSymbol(w, 257 + lc);
    // Extra bits are plain numbers, so unlike the codes they are not reversed.
    if (kLengthExtra[lc]) w.Bits(uint32_t(length - kLengthBase[lc]), kLengthExtra[lc]);
    int dc = 29;
    while (kDistBase[dc] > distance) --dc;
    w.Bits(Codes().distanceBits[dc], 5);
    if (kDistExtra[dc]) w.Bits(uint32_t(distance - kDistBase[dc]), kDistExtra[dc]);
}

// Counts how many bytes from `at` equal those `distance` earlier, up to 258, the longest match
// deflate allows. A distance of 0 means the comparison is switched off.
size_t RunLength(const uint8_t* data, size_t size, size_t at, size_t distance) {
    if (distance == 0 || at < distance) return 0;
    const size_t limit = std::min<size_t>(258, size - at);
    const uint8_t* a = data + at;
    const uint8_t* b = a - distance;
    size_t n = 0;
    // Eight bytes at a time; the source lies wholly before `a`'s end, so the
    // overlapping reads are fine.
    while (n + 8 <= limit) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        // The differing byte is somewhere in these eight; the byte loop below finds it.
        if (x != y) break;
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& raw, size_t stride) {
    std::vector<uint8_t> out;
    out.reserve(raw.size() / 16 + 64);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);
    BitWriter w(out);
    w.Bits(1, 1);  // last block
    w.Bits(1, 2);  // fixed Huffman codes
    // Deflate reaches back 32768 bytes at most. A row takes four bytes per pixel and one more, so
    // sheets of 8192 pixels or wider do without the row above.
    const size_t rowDistance = stride <= 32768 ? stride : 0;
    const uint8_t* data = raw.data();
    for (size_t i = 0; i < raw.size();) {
        // Four bytes back is the previous pixel. A match may be longer than its distance, since
        // the decoder copies bytes it has just written. A lone row of 100 equal opaque pixels
        // becomes 5 literals and matches of 258 and 138 bytes.
        size_t length = RunLength(data, raw.size(), i, 4);
        size_t distance = 4;
        if (length < 258) {
            const size_t above = RunLength(data, raw.size(), i, rowDistance);
            // A tie stays with distance 4, which needs no extra bits.
            if (above > length) {
                length = above;
                distance = rowDistance;
            }
        }
        if (length >= 3) {
            Match(w, int(length), int(distance));
            i += length;
        } else {
            LiteralOrLengthSymbol(w, data[i]);
            ++i;
        }
    }
    LiteralOrLengthSymbol(w, 256);  // end of block
    w.Flush();
    const uint32_t adler = Adler32(raw.data(), raw.size());
    // The checksum covers the uncompressed bytes and goes highest byte first, unlike the bit
    // stream before it.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(adler >> shift));
    return out;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the body alone, but the checksum also covers the four type letters.
void Chunk(std::vector<uint8_t>& file, const char type[4], const std::vector<uint8_t>& body) {
    PutU32(file, uint32_t(body.size()));
    // An index, not a pointer, as the inserts may move the vector's storage.
    const size_t typeAt = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), body.begin(), body.end());
    PutU32(file, Crc32(&file[typeAt], body.size() + 4));
}

}  // namespace

bool WritePng(const Canvas& canvas, const std::string& path) {
    const size_t rowBytes = size_t(canvas.width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * size_t(canvas.height));
    for (int y = 0; y < canvas.height; ++y) {
        // Leaving the rows unfiltered keeps equal pixels equal, which RunLength depends on. This
        // byte is why the stride is rowBytes + 1.
        raw.push_back(0);  // filter: none
        const uint8_t* row = &canvas.pixels[size_t(y) * rowBytes];
        raw.insert(raw.end(), row, row + rowBytes);
    }
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(canvas.width));
    PutU32(header, uint32_t(canvas.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no interlace

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", ZlibCompress(raw, rowBytes + 1));
    Chunk(file, "IEND", {});

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose comes first so that the file is closed even after a short write; it also reports
    // failures in writing out buffered data.
    return std::fclose(out) == 0 && ok;
}
