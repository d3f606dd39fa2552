// A generated world: seas, shores, meadows, forests, rocky hills and villages
// of the three building kinds, written as the 18,000,000-byte map file.
#include "asset_writers.h"
#include "world/world_grid.h"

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

// Value noise in 0..1 with lattice spacing `scale` cells.
double Noise(int row, int col, int scale, uint32_t seed) {
    const int gx = col / scale, gy = row / scale;
    const double fx = Smooth(double(col % scale) / scale), fy = Smooth(double(row % scale) / scale);
    auto v = [&](int x, int y) { return Hash(uint32_t(x), uint32_t(y), seed) / 4294967295.0; };
    const double top = v(gx, gy) + (v(gx + 1, gy) - v(gx, gy)) * fx;
    const double bottom = v(gx, gy + 1) + (v(gx + 1, gy + 1) - v(gx, gy + 1)) * fx;
    return top + (bottom - top) * fy;
}

double Elevation(int row, int col) {
    return 0.6 * Noise(row, col, 220, 1) + 0.3 * Noise(row, col, 70, 2) + 0.1 * Noise(row, col, 17, 3);
}

uint16_t TerrainAt(int row, int col) {
    const uint32_t h = Hash(uint32_t(row), uint32_t(col), 9);
    const double e = Elevation(row, col);
    if (e < 0.36) return kWater;
    if (e < 0.39) {
        if (h % 100 < 3) return uint16_t(386 + h / 100 % 9);  // boulders on the shore
        return uint16_t(396 + h % 4);
    }
    const double forest = Noise(row, col, 110, 4);
    if (forest > 0.6 && h % 100 < 45)
        return forest > 0.72 ? uint16_t(1257 + h / 100 % 15) : uint16_t(359 + h / 100 % 15);
    if (e > 0.62 && Noise(row, col, 45, 5) > 0.55 && h % 100 < 30) return uint16_t(536 + h / 100 % 9);
    if (Noise(row, col, 90, 6) > 0.62) return uint16_t(403 + h % 16);
    return uint16_t(256 + h % 11);
}

void FillTerrain() {
    const int threads = int(std::max(1u, std::min(16u, std::thread::hardware_concurrency())));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t, threads] {
            for (int row = t; row < kWorldSize; row += threads)
                for (int col = 0; col < kWorldSize; ++col) WorldGrid[row * kWorldSize + col] = TerrainAt(row, col);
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

bool WriteWorldMap(const std::string& root) {
    FillTerrain();
    BuildVillages();
    // Most significant byte first.
    std::vector<uint8_t> bytes(size_t(kWorldCellCount) * 2);
    for (size_t i = 0; i < size_t(kWorldCellCount); ++i) {
        bytes[2 * i] = uint8_t(WorldGrid[i] >> 8);
        bytes[2 * i + 1] = uint8_t(WorldGrid[i]);
    }
    const std::string path = root + "/assets/Drevin World";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out) ok = std::fclose(out) == 0 && ok;
    if (!ok) std::fprintf(stderr, "drevin-assets: cannot write '%s'\n", path.c_str());
    return ok;
}
