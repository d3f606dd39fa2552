// drevin-local-server: a development game server on 127.0.0.1 with a small
// world that stays put (see README's "The development world"). It serves
// only the user who started it (a connection from another local user's
// socket is refused), accepts any account, acts for the connection that
// logged in, keeps its key and certificate in a file beside its pin file
// so that its pin outlives a restart, and the characters created in another
// file there so that they outlive one too, reads its walls from the map of that
// same folder (the client's, run/), prints the pin and writes it into the
// pin file once it listens, answers the client's requests and sends the
// world update again whenever something in view moves.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "answers.h"
#include "characters_file.h"
#include "combat.h"
#include "data/screen_geometry.h"
#include "loopback/kept_file.h"
#include "loopback/player_moves.h"
#include "loopback/tls_test_server.h"
#include "movement.h"
#include "pack.h"
#include "request_log.h"
#include "social.h"
#include "spoken_lines.h"
#include "town.h"
#include "world_map.h"
#include "world_view.h"

namespace {
struct Options {
    uint16_t port = 48181;
    std::string pinFile;
    std::string requestLog;
    int row = kTownStart.row - kViewOffset;
    int col = kTownStart.col - kViewOffset;
};

bool ParseNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "drevin-local-server: " << flag << " needs a value" << std::endl;
            return false;
        }
        const char* value = argv[++i];
        long number = 0;
        if (flag == "--port" && ParseNumber(value, 1, 65535, number)) {
            options.port = static_cast<uint16_t>(number);
        } else if (flag == "--row" && ParseNumber(value, 0, kLastViewOrigin, number)) {
            options.row = int(number);
        } else if (flag == "--col" && ParseNumber(value, 0, kLastViewOrigin, number)) {
            options.col = int(number);
        } else if (flag == "--pin-file") {
            options.pinFile = value;
        } else if (flag == "--request-log") {
            options.requestLog = value;
        } else {
            std::cerr << "drevin-local-server: bad option " << flag << " " << value
                      << " (use --port N, --pin-file PATH, --row N, --col N, --request-log PATH)" << std::endl;
            return false;
        }
    }
    return true;
}

// The key file beside the pin file: run/local-server.pin keeps its key in
// run/local-server.key.pem.
std::string KeyFileBeside(const std::string& pinFile) {
    std::filesystem::path path(pinFile);
    path.replace_extension(".key.pem");
    return path.string();
}

// The pin is no secret: anyone may read it.
bool WritePinFile(const std::string& pinFile, const std::string& pin) { return ReplaceKeptFile(pinFile, pin, 0644); }

// How often the world moves on, and when a world update goes out without a
// request: soon after something in view changed, but never within one step's
// scroll of the last update, and now and then in any case.
constexpr int kTickMs = 100;
constexpr int64_t kLeastUpdateGapMs = 250;
constexpr int64_t kMostUpdateGapMs = 2000;

// What a tick says goes out after the update it belongs to: a keeper's
// greeting waits for the update that shows the player beside it.
void RunTicks(DevWorld& world, const std::atomic<bool>& stopping) {
    while (!stopping) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
        int connection = 0;
        std::optional<NetworkMessage> update;
        std::vector<NetworkMessage> said;
        {
            std::lock_guard<std::mutex> lock(world.mutex);
            const int64_t now = WorldNowMs();
            if (AdvanceMovement(world, now)) world.changed = true;
            if (AdvanceFight(world, now, said)) world.changed = true;
            connection = world.player.connection;
            if (connection == 0) continue;
            const int64_t since = now - world.lastUpdateMs;
            if (since >= kLeastUpdateGapMs && (world.changed || since >= kMostUpdateGapMs))
                update = SendableWorldUpdate(world);
            if (!world.changed) AddLines(said, GreetingOnArrival(world));
            if (auto line = DueSpeech(world, now)) said.push_back(std::move(*line));
        }
        if (update) TestServerSendMessageTo(connection, *update);
        for (const NetworkMessage& message : said) TestServerSendMessageTo(connection, message);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.requestLog.empty() && !OpenRequestLog(options.requestLog)) return 1;

    // The signals are taken by sigwait below, in this thread only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    InitScreenCellGeometry();  // the world update places everything by screen cell
    BuildItemRules();          // the client's own item rules, for every list the world keeps
    auto world = std::make_shared<DevWorld>();
    world->start = {options.row + kViewOffset, options.col + kViewOffset};
    world->player.at = world->start;
    PopulateTown(*world, world->start);
    LoadServerWorldMap(world->start, WorldMapFolder(options.pinFile));  // the walls of the map the client reads

    if (!options.pinFile.empty()) {
        world->charactersFile = CharactersFileBeside(options.pinFile);
        world->createdCharacters = ReadCharactersFile(world->charactersFile);
    }

    TestServerOptions serverOptions;
    serverOptions.port = options.port;
    serverOptions.ownUserOnly = true;  // the server is for the user who started it
    if (!options.pinFile.empty()) serverOptions.keyFile = KeyFileBeside(options.pinFile);
    if (!StartTestServer(serverOptions)) return 1;
    SetTestServerConnectionResponder([world](int connection, const NetworkMessage& request) {
        std::lock_guard<std::mutex> lock(world->mutex);
        RequestFate fate = RequestFate::kAnswered;
        std::vector<NetworkMessage> answer = AnswerRequest(*world, connection, request, &fate);
        LogRequest(connection, request, fate, world->player.at);
        return answer;
    });

    const std::string pin = TestServerPin();
    std::cout << "drevin-local-server listening on 127.0.0.1:" << TestServerPort() << std::endl;
    std::cout << "DREVIN_SERVER_PIN=" << pin << std::endl;
    if (!options.pinFile.empty()) {
        std::cout << "key and certificate kept in " << serverOptions.keyFile << " (delete it for a new pin)"
                  << std::endl;
        std::cout << "created characters kept in " << world->charactersFile << " (delete it to forget them)"
                  << std::endl;
        if (!WritePinFile(options.pinFile, pin)) {
            std::cerr << "drevin-local-server: cannot write the pin into " << options.pinFile << std::endl;
            StopTestServer();
            return 1;
        }
    }

    std::atomic<bool> stopping{false};
    std::thread ticker([world, &stopping] { RunTicks(*world, stopping); });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping = true;
    ticker.join();
    StopTestServer();
    return 0;
}
