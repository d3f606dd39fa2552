// A development game server on 127.0.0.1: accepts any account, answers the
// version and the login as accepted, puts the player on the map among a few
// creatures with the pack, the skills and the equipment, answers time, name
// and building revision queries, moves the player for a step or a walk-to and
// sends a chat line back as the player's speech. It prints its key pin, and with
// --pin-file writes it into that file once it listens.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"

namespace {
struct Options {
    uint16_t port = 48181;
    std::string pinFile;
    uint16_t row = 1487;
    uint16_t col = 1487;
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
            options.row = static_cast<uint16_t>(number);
        } else if (flag == "--col" && ParseNumber(value, 0, kLastViewOrigin, number)) {
            options.col = static_cast<uint16_t>(number);
        } else if (flag == "--pin-file") {
            options.pinFile = value;
        } else {
            std::cerr << "drevin-local-server: bad option " << flag << " " << value
                      << " (use --port N, --pin-file PATH, --row N, --col N)" << std::endl;
            return false;
        }
    }
    return true;
}
// Where the house of the revision query is stamped: a few cells beside the
// player, who stands on (row + 13, col + 13).
constexpr uint16_t kHouseRowStep = 6;
constexpr uint16_t kHouseColStep = 16;

// What the server says to one request. After the login it puts the player on
// the map among creatures, ground items and an effect, and sends the pack,
// the skill levels and the equipment slots. A step or a walk-to moves the
// player (a new world update); a chat line comes back as the player's speech.
std::vector<NetworkMessage> Answer(const NetworkMessage& request, ServerPlayer& player, std::string& playerName) {
    std::vector<NetworkMessage> answers;
    if (MoveServerPlayer(request, player)) return {PopulatedWorldUpdate(player.row, player.col)};
    if (auto speech = EchoChatAsSpeech(request)) return {*speech};
    const uint16_t row = player.row;
    const uint16_t col = player.col;
    NetworkMessage body = request;
    try {
        switch (request.type) {
            case LoginRequest: {
                body.PopString();  // the password: any is accepted
                playerName = body.PopString();
                answers = SampleLoginAccepted();
                answers.insert(answers.end(), {PopulatedWorldUpdate(row, col), SamplePackRefresh(),
                                               SampleSkillLevels(), SampleEquipmentSlots()});
                break;
            }
            case TimeSyncRequest:
                answers.push_back(SampleServerTime(static_cast<uint64_t>(std::time(nullptr))));
                break;
            case NameQueryRequest:
                if (auto name = SampleObjectName(body.PopU16(), playerName)) answers.push_back(*name);
                break;
            case IdRevisionQueryRequest:
                answers.push_back(SampleMapChange(body.PopU8(), static_cast<uint16_t>(row + kHouseRowStep),
                                                  static_cast<uint16_t>(col + kHouseColStep)));
                break;
            default:
                break;
        }
    } catch (const CodecError&) {
        std::cerr << "drevin-local-server: request " << request.type << " too short, not answered" << std::endl;
    }
    return answers;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;

    // The signals are taken by sigwait below, in this thread only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    TestServerOptions serverOptions;
    serverOptions.port = options.port;
    if (!StartTestServer(serverOptions)) return 1;
    // The server may copy its responder for each request: the player's name
    // and place live beside it, shared by the copies.
    auto playerName = std::make_shared<std::string>();
    auto player = std::make_shared<ServerPlayer>(ServerPlayer{options.row, options.col});
    SetTestServerResponder([player, playerName](const NetworkMessage& request) {
        return Answer(request, *player, *playerName);
    });

    const std::string pin = TestServerPin();
    std::cout << "drevin-local-server listening on 127.0.0.1:" << TestServerPort() << std::endl;
    std::cout << "DREVIN_SERVER_PIN=" << pin << std::endl;
    if (!options.pinFile.empty()) {
        // Written aside and renamed, so a reader never sees half a pin.
        const std::string partial = options.pinFile + ".partial";
        std::ofstream file(partial, std::ios::trunc);
        file << pin;
        file.close();
        if (!file || std::rename(partial.c_str(), options.pinFile.c_str()) != 0) {
            std::cerr << "drevin-local-server: cannot write the pin into " << options.pinFile << std::endl;
            StopTestServer();
            return 1;
        }
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    StopTestServer();
    return 0;
}
