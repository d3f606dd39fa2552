#include "world/world_map_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <thread>

#include "world/world_grid.h"

namespace {

// The grid is read as four slices of 750 rows at once, each by a thread of
// its own with its own handle on the file. Within a slice the file is read
// in pieces small enough to stay in the processor's cache, and each piece is
// swapped into machine order right after it arrives, while its bytes are
// still cached: the swap then adds little to the read, where one pass over
// the whole grid afterwards would read every byte from memory again.
constexpr int kSliceCount = 4;
constexpr size_t kPieceBytes = 128 * 1024;
constexpr size_t kGridBytes = sizeof(uint16_t) * size_t(kWorldCellCount);
constexpr size_t kSliceBytes = kGridBytes / kSliceCount;
static_assert(kWorldSize % kSliceCount == 0, "the slices are whole rows");

// The file stores each id most significant byte first. Sixteen cells at a
// time in a 256-bit vector; the processor's wider instructions are used
// where it has them (the copy is picked once, when the program loads).
using Cells16 = uint16_t __attribute__((vector_size(32)));

__attribute__((target_clones("avx2", "default"))) void FromBigEndian(uint16_t* cells, size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        size_t i = 0;
        for (; i + 16 <= count; i += 16) {
            Cells16 v;
            std::memcpy(&v, cells + i, sizeof v);
            v = (v << 8) | (v >> 8);
            std::memcpy(cells + i, &v, sizeof v);
        }
        for (; i < count; ++i) cells[i] = __builtin_bswap16(cells[i]);
    }
}

// Reads the file's bytes from..to (cell-aligned) into the same bytes of the
// grid; the number of bytes read, which is short where the file ends early.
size_t ReadSlice(size_t from, size_t to) {
    std::FILE* file = std::fopen(kWorldMapPath, "rb");
    if (!file) return 0;
    if (std::fseek(file, static_cast<long>(from), SEEK_SET) != 0) {
        std::fclose(file);
        return 0;
    }
    auto* bytes = reinterpret_cast<unsigned char*>(WorldGrid);
    size_t at = from;
    size_t swapped = from / sizeof(uint16_t);
    while (at < to) {
        const size_t got = std::fread(bytes + at, 1, std::min(kPieceBytes, to - at), file);
        if (got == 0) break;
        at += got;
        // A piece may end inside a cell, whose second byte comes next.
        const size_t whole = at / sizeof(uint16_t);
        FromBigEndian(WorldGrid + swapped, whole - swapped);
        swapped = whole;
    }
    std::fclose(file);
    return at - from;
}

}  // namespace

bool LoadWorldMap() {
    std::FILE* file = std::fopen(kWorldMapPath, "rb");
    if (!file) {
        std::fprintf(stderr, "Failed to open '%s'\n", kWorldMapPath);
        return false;
    }
    std::fclose(file);
    std::array<size_t, kSliceCount> got{};
    {
        std::array<std::jthread, kSliceCount - 1> helpers;
        for (int i = 1; i < kSliceCount; ++i)
            helpers[i - 1] = std::jthread([&got, i] { got[i] = ReadSlice(i * kSliceBytes, (i + 1) * kSliceBytes); });
        got[0] = ReadSlice(0, kSliceBytes);
    }  // the helpers are joined here
    size_t bytesRead = 0;
    for (size_t n : got) bytesRead += n;
    // A short file would leave part of the world blank (tile 0, no picture,
    // not walkable-looking): treat it like a missing one.
    if (bytesRead < kGridBytes) {
        std::fprintf(stderr, "Failed to open '%s'\n", kWorldMapPath);
        return false;
    }
    return true;
}
