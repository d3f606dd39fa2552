// A generated world: seas, shores, meadows, forests, rocky hills and villages
// of the three building kinds, written as the 18,000,000-byte map file.
#include "asset_writers.h"
#include "world/house_stamps.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Tile ids of the tile table: grass 256-266, water 275, sand 396-399,
// meadow 403-418, trees 359-373 (over 263) and 1257-1271 (over 398), rocks
// 536-544 (over 256) and 386-394 (over 399).
constexpr uint16_t kWater = 275;

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Value noise in 0..1 with lattice spacing `scale` cells, evaluated along one
// row: the lattice values are blended across the row once, so that each cell
// costs one blend between two of them.
class RowNoise {
public:
    RowNoise(int row, int scale, uint32_t seed) : scale_(scale) {
        const int gy = row / scale;
        const double fy = Smooth(double(row % scale) / scale);
        for (int gx = 0; gx <= kWorldSize / scale + 1; ++gx) {
            const double top = Lattice(gx, gy, seed), bottom = Lattice(gx, gy + 1, seed);
            columns_.push_back(top + (bottom - top) * fy);
        }
    }
    double At(int col) const {
        const int gx = col / scale_;
        const double fx = Smooth(double(col % scale_) / scale_);
        return columns_[gx] + (columns_[gx + 1] - columns_[gx]) * fx;
    }

private:
    static double Lattice(int x, int y, uint32_t seed) { return Hash(uint32_t(x), uint32_t(y), seed) / 4294967295.0; }
    int scale_;
    std::vector<double> columns_;
};

// The noise fields of one row.
struct RowFields {
    RowNoise e1, e2, e3, forest, hills, meadow;
    explicit RowFields(int row)
        : e1(row, 220, 1), e2(row, 70, 2), e3(row, 17, 3), forest(row, 110, 4), hills(row, 45, 5), meadow(row, 90, 6) {}
};

uint16_t TerrainAt(const RowFields& f, int row, int col) {
    const uint32_t h = Hash(uint32_t(row), uint32_t(col), 9);
    const double e = 0.6 * f.e1.At(col) + 0.3 * f.e2.At(col) + 0.1 * f.e3.At(col);
    if (e < 0.36) return kWater;
    if (e < 0.39) {
        if (h % 100 < 3) return uint16_t(386 + h / 100 % 9);  // boulders on the shore
        return uint16_t(396 + h % 4);
    }
    const double forest = f.forest.At(col);
    if (forest > 0.6 && h % 100 < 45)
        return forest > 0.72 ? uint16_t(1257 + h / 100 % 15) : uint16_t(359 + h / 100 % 15);
    if (e > 0.62 && f.hills.At(col) > 0.55 && h % 100 < 30) return uint16_t(536 + h / 100 % 9);
    if (f.meadow.At(col) > 0.62) return uint16_t(403 + h % 16);
    return uint16_t(256 + h % 11);
}

void FillTerrain() {
    const int threads = int(std::max(1u, std::min(16u, std::thread::hardware_concurrency())));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t, threads] {
            for (int row = t; row < kWorldSize; row += threads) {
                const RowFields fields(row);
                for (int col = 0; col < kWorldSize; ++col)
                    WorldGrid[row * kWorldSize + col] = TerrainAt(fields, row, col);
            }
        });
    for (std::thread& w : workers) w.join();
}

bool DryLand(int row, int col, int rows, int cols) {
    for (int r = row - 1; r <= row + rows; r += rows + 1)
        for (int c = col; c <= col + cols; c += cols)
            if (GetWorldTile(r, c) == kWater || GetWorldTile(r, c) == 0) return false;
    return true;
}

void BuildVillages() {
    // A village every 250 cells where the ground is dry: a handful of houses
    // of the three kinds around a centre.
    const int sizes[4][2] = {{0, 0}, {8, 9}, {10, 11}, {20, 19}};
    for (int vr = 120; vr < kWorldSize; vr += 250)
        for (int vc = 120; vc < kWorldSize; vc += 250) {
            for (int house = 0; house < 6; ++house) {
                const uint32_t h = Hash(uint32_t(vr), uint32_t(vc), 100 + uint32_t(house));
                const int kind = 1 + int(h % 3);
                const int row = vr + int(h / 3 % 60) - 30, col = vc + int(h / 180 % 60) - 30;
                if (row < 1 || col < 0 || !DryLand(row, col, sizes[kind][0], sizes[kind][1])) continue;
                StampHouse(uint8_t(kind), uint16_t(row), uint16_t(col), 0, {});
            }
        }
}

}  // namespace

// Two houses beside the map's middle, where the development server puts the
// player (its cell is 1500, 1500), so that walls, doors, roofs and torches
// are in view at once.
void BuildHousesAtTheMiddle() {
    struct House {
        uint8_t kind;
        int row, col, rows, cols;
    };
    for (const House& h : {House{1, 1494, 1503, 8, 9}, House{2, 1503, 1487, 10, 11}})
        if (DryLand(h.row, h.col, h.rows, h.cols)) StampHouse(h.kind, uint16_t(h.row), uint16_t(h.col), 0, {});
}

bool WriteWorldMap(const std::string& root) {
    FillTerrain();
    BuildVillages();
    BuildHousesAtTheMiddle();
    // Most significant byte first.
    std::vector<uint8_t> bytes(size_t(kWorldCellCount) * 2);
    for (size_t i = 0; i < size_t(kWorldCellCount); ++i) {
        bytes[2 * i] = uint8_t(WorldGrid[i] >> 8);
        bytes[2 * i + 1] = uint8_t(WorldGrid[i]);
    }
    const std::string path = root + "/" + kWorldMapPath;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out) ok = std::fclose(out) == 0 && ok;
    if (!ok) std::fprintf(stderr, "drevin-assets: cannot write '%s'\n", path.c_str());
    return ok;
}
