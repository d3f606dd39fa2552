// Loading the world map file against a plain sequential read of the same
// file: the loader should cost about the read plus one byte-swap pass, not
// per-cell work.
#include "world/world_grid.h"
#include "world/world_map_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// A full-size map file in a temporary folder that becomes the working directory.
class MapFolder {
public:
    MapFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("drevin-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path_ / "assets");
        std::vector<uint8_t> bytes(size_t(kWorldCellCount) * 2);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 131 + 7);
        std::FILE* out = std::fopen((path_ / "assets" / "Drevin World").c_str(), "wb");
        if (out) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~MapFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_, previous_;
};

MapFolder& Folder() {
    static MapFolder folder;
    return folder;
}

void BM_PlainSequentialRead(benchmark::State& state) {
    Folder();
    std::vector<uint8_t> buffer(size_t(kWorldCellCount) * 2);
    for (auto _ : state) {
        std::FILE* in = std::fopen("assets/Drevin World", "rb");
        if (!in) {
            state.SkipWithError("cannot open the map file");
            break;
        }
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), in));
        std::fclose(in);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_PlainSequentialRead)->Unit(benchmark::kMillisecond);

void BM_LoadWorldMap(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        if (!LoadWorldMap()) {
            state.SkipWithError("LoadWorldMap failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeof(WorldGrid)));
}
BENCHMARK(BM_LoadWorldMap)->Unit(benchmark::kMillisecond);

}  // namespace
