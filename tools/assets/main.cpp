// drevin-assets DIR: writes a complete stand-in asset folder DIR/assets with
// every file the client's loaders ask for: image sheets, guild emblems,
// fonts, the world map file, sounds, music and shaders. Drawn and generated here;
// running it again overwrites the folder's files.
#include "asset_writers.h"
#include "sheet_plans.h"
#include "table_pictures.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

bool MakeFolders(const std::string& root) {
    for (const char* sub : {"assets/Graphics", "assets/Emblems", "assets/Fonts", "assets/Sounds", "assets/Music"}) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(root) / sub, error);
        if (error) {
            std::fprintf(stderr, "drevin-assets: cannot create '%s/%s': %s\n", root.c_str(), sub,
                         error.message().c_str());
            return false;
        }
    }
    return true;
}

// Runs the jobs on all cores; true when every job succeeded.
bool RunAll(const std::vector<std::function<bool()>>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++)
                if (!jobs[i]()) ok = false;
        });
    for (std::thread& w : workers) w.join();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drevin-assets DIR   (writes DIR/assets)\n");
        return 2;
    }
    const std::string root = argv[1];
    if (!MakeFolders(root)) return 1;

    // Filled before the jobs start; the jobs only read them.
    const SheetPictures pictures =
        CollectTablePictures(kSheetPlans[SHEET_MOONS].width, kSheetPlans[SHEET_MOONS].height);

    std::vector<std::function<bool()>> jobs;
    // The world map first: it is the longest single job.
    jobs.push_back([&] { return WriteWorldMap(root); });
    for (int i = 0; i < SHEET_COUNT; ++i) jobs.push_back([&root, &pictures, i] { return WriteTextureSheet(root, i, pictures[size_t(i)]); });
    for (int k = 0; k < kGuildEmblemCount; ++k) jobs.push_back([&root, k] { return WriteGuildEmblem(root, k); });
    jobs.push_back([&] { return WriteFonts(root); });
    // SFML registers its sound-file writers on first use without a lock, so
    // the first sound is written before the jobs start.
    const std::vector<int> soundIds = StandInSoundIds();
    if (!WriteSound(root, soundIds.front())) return 1;
    for (size_t i = 1; i < soundIds.size(); ++i) jobs.push_back([&root, id = soundIds[i]] { return WriteSound(root, id); });
    jobs.push_back([&] { return WriteShaders(root); });
    for (int track : kStandInMusicTracks) jobs.push_back([&root, track] { return WriteMusicTrack(root, track); });

    if (!RunAll(jobs)) {
        std::fprintf(stderr, "drevin-assets: the asset folder '%s/assets' is incomplete\n", root.c_str());
        return 1;
    }
    return 0;
}
