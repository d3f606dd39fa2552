// Loading the world map file against a plain sequential read of the same
// file: with the byte swap folded into the read the loader should cost
// little more than the read. BM_LoadAgainstPlainRead runs the two in turn in
// each iteration and reports the ratio of their fastest runs (the machine's
// other work moves single runs a lot).
#include "world/world_grid.h"
#include "world/world_map_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// A full-size map file in a temporary folder that becomes the working directory.
class MapFolder {
public:
    // Writes two bytes for each world cell, then changes the working directory, because the reads
    // below open the map by a relative path.
    MapFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("drevin-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path_ / "assets");
        std::vector<uint8_t> bytes(size_t(kWorldCellCount) * 2);
        // The cast keeps the low eight bits: the file starts 7, 138, 13 (269 - 256). As 131 is
        // odd, each run of 256 bytes holds every value once.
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
        // The old directory comes back first, since some platforms refuse to remove the current
        // one. With the error code, a failed removal does not throw out of the destructor.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_, previous_;
};

// The first call builds the folder and later calls share it until the program exits. Benchmarks
// call it before their loops, so writing the file is not timed.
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
        // Keeps the compiler from dropping the read, whose result is otherwise unused.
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

// A short read counts as a failure, so the ratio never rests on part of a map.
bool PlainRead(std::vector<uint8_t>& buffer) {
    std::FILE* in = std::fopen("assets/Drevin World", "rb");
    if (!in) return false;
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    std::fclose(in);
    return got == buffer.size();
}

void BM_LoadAgainstPlainRead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Folder();
    std::vector<uint8_t> buffer(size_t(kWorldCellCount) * 2);
    // In milliseconds, far above a real run, so the first iteration replaces both.
    double fastestRead = 1e9, fastestLoad = 1e9;
    for (auto _ : state) {
        // The middle stamp ends the read and starts the load, so the two intervals adjoin. Results
        // are checked after the last stamp, which keeps the check out of both times.
        const auto start = Clock::now();
        const bool read = PlainRead(buffer);
        benchmark::ClobberMemory();
        const auto between = Clock::now();
        const bool loaded = LoadWorldMap();
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        if (!read || !loaded) {
            state.SkipWithError("the map file could not be read");
            break;
        }
        fastestRead = std::min(fastestRead, std::chrono::duration<double, std::milli>(between - start).count());
        fastestLoad = std::min(fastestLoad, std::chrono::duration<double, std::milli>(end - between).count());
    }
    state.counters["read_ms"] = fastestRead;
    state.counters["load_ms"] = fastestLoad;
    // The two minima may come from different iterations. A fastest read of 20 ms and a fastest
    // load of 23 ms give 1.15.
    state.counters["load_ratio"] = fastestLoad / fastestRead;
}
// The fixed count gives each minimum 200 samples. The time reported per iteration covers read and
// load together, so the counters are what to compare.
BENCHMARK(BM_LoadAgainstPlainRead)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
