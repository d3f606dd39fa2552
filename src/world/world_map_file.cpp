#include "world/world_map_file.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "world/world_grid.h"

namespace {

constexpr int kRowsPerBlock = 500;
constexpr size_t kCellsPerBlock = size_t(kRowsPerBlock) * kWorldSize;

// The file stores each id most significant byte first. Eight cells at a
// time in a 128-bit vector keep the pass at memory speed.
using Cells8 = uint16_t __attribute__((vector_size(16)));

void FromBigEndian(uint16_t* cells, size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        size_t i = 0;
        for (; i + 8 <= count; i += 8) {
            Cells8 v;
            std::memcpy(&v, cells + i, sizeof v);
            v = (v << 8) | (v >> 8);
            std::memcpy(cells + i, &v, sizeof v);
        }
        for (; i < count; ++i) cells[i] = __builtin_bswap16(cells[i]);
    }
}

}  // namespace

bool LoadWorldMap() {
    std::FILE* file = std::fopen(kWorldMapPath, "rb");
    if (!file) {
        std::fprintf(stderr, "Failed to open '%s'\n", kWorldMapPath);
        return false;
    }
    // Read straight into the grid in six blocks of 500 rows, turning each
    // block into machine order right after it is read.
    size_t cellsRead = 0;
    for (int block = 0; block < kWorldSize / kRowsPerBlock; ++block) {
        uint16_t* first = WorldGrid + block * kCellsPerBlock;
        size_t got = std::fread(first, sizeof(uint16_t), kCellsPerBlock, file);
        FromBigEndian(first, got);
        cellsRead += got;
        if (got < kCellsPerBlock) break;
    }
    std::fclose(file);
    // A short file would leave part of the world blank (tile 0, no picture,
    // not walkable-looking): treat it like a missing one.
    if (cellsRead < size_t(kWorldCellCount)) {
        std::fprintf(stderr, "Failed to open '%s'\n", kWorldMapPath);
        return false;
    }
    return true;
}
