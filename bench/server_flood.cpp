// The built client under a server's flood: logged in to the loopback test
// server by typed keys, it gets 4 KiB speech lines from a creature on screen
// for 15 s, as fast as it reads them. Measured: its resident memory at its
// most during the flood against its resident memory just before (the plain
// reference: the same client, logged in and idle), as a ratio, and the lines
// the server could write per second. The scene is the flood process test's:
// the speaker stands on the screen, and the chat log is off.
//
// Needs an X display (xvfb-run -a) and drevin-client beside itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "loopback/tls_test_server.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/flood_scene.h"
#include "support/game_scene.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 20000;
constexpr std::chrono::milliseconds kFloodTime{15000};
constexpr double kMiB = 1024.0 * 1024.0;

void BM_FloodResidentMemory(benchmark::State& state) {
    if (!HoldXDisplay()) {
        state.SkipWithError("needs an X display (xvfb-run -a)");
        return;
    }
    // The client is found beside this program.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    setenv("DREVIN_BUILD_DIR", self.c_str(), 0);
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    if (!PrepareGameScene(folder.Path(), home, "OPTION_LOG_TEXT=0\nOPTION_NAMES_ON=0\n")) {
        state.SkipWithError("cannot write the scene");
        return;
    }
    for (auto _ : state) {
        const ClientSession client = LaunchAndLogIn(home, "drevin-client-flood-bench", AnswerFloodSceneLogin, "Walker", "secret",
                                                   kWaitMs);
        if (!client.failure.empty()) {
            state.SkipWithError(client.failure.c_str());
            return;
        }
        if (!WaitUntil([&] { return SceneGroundDrawn(client.window, 512, 512); }, kWaitMs)) {
            EndClientSession(client);
            state.SkipWithError("no game screen");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const FloodMemory memory = FloodAndWatchMemory(client.pid, kFloodTime, kWaitMs);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EndClientSession(client);
        state.counters["before_MiB"] = double(memory.before) / kMiB;
        state.counters["peak_MiB"] = double(memory.peak) / kMiB;
        state.counters["peak_to_before"] = memory.before ? double(memory.peak) / double(memory.before) : 0;
        state.counters["lines_per_s"] = double(memory.lines) / seconds;
    }
}
BENCHMARK(BM_FloodResidentMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}  // namespace
