#include "world/world_map_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
// grid. Where the file ends early, the cells past its end (a half cell
// included) read 0.
void ReadSlice(const char* path, size_t from, size_t to) {
    auto* bytes = reinterpret_cast<unsigned char*>(WorldGrid);
    size_t swapped = from / sizeof(uint16_t);
    std::FILE* file = std::fopen(path, "rb");
    if (file && std::fseek(file, static_cast<long>(from), SEEK_SET) != 0) {
        std::fclose(file);
        file = nullptr;
    }
    if (!file) {
        std::memset(bytes + from, 0, to - from);
        return;
    }
    size_t at = from;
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
    const size_t end = swapped * sizeof(uint16_t);
    std::memset(bytes + end, 0, to - end);
}

}  // namespace

bool LoadWorldMap() { return LoadWorldMapFile(kWorldMapPath); }

bool LoadWorldMapFile(const char* path) {
    // Only a regular file is a map: a folder of that name would open and
    // read as an empty world.
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    const uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    std::FILE* file = regular && !error ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        std::fprintf(stderr, "Failed to open '%s'\n", path);
        return false;
    }
    std::fclose(file);
    {
        std::array<std::jthread, kSliceCount - 1> helpers;
        for (int i = 1; i < kSliceCount; ++i)
            helpers[i - 1] = std::jthread([i, path] { ReadSlice(path, i * kSliceBytes, (i + 1) * kSliceBytes); });
        ReadSlice(path, 0, kSliceBytes);
    }  // the helpers are joined here
    // A map of another size is used as far as it goes; the one line says so,
    // since a world that is blank past some row is otherwise hard to explain.
    if (size < kGridBytes) {
        std::fprintf(stderr, "'%s' holds %ju bytes instead of %zu: the cells past its end read 0\n", path,
                     size, kGridBytes);
    } else if (size > kGridBytes) {
        std::fprintf(stderr, "'%s' holds %ju bytes instead of %zu: the bytes past the map are ignored\n",
                     path, size, kGridBytes);
    }
    return true;
}
