#pragma once
// build/drevin-local-server run as its own process for a test, as a developer
// runs it: in a folder of the test's own (its pin file, the key file beside
// it and its request log there), on a free loopback port, stopped and
// started again on the same port when the test restarts it, as ./run.sh
// starts it or as README's by-hand command does. What the server received is
// read back from its request log.
#include <signal.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct LocalServer {
    pid_t pid = -1;
    std::filesystem::path folder;
    uint16_t port = 0;
    std::string pin;                      // as the server wrote it into its pin file
    std::vector<std::string> extraArgs;   // given at every start (--row, --col)
    bool keepOutput = false;              // its output and error lines into a file, for LocalServerOutput
    std::string failure;                  // empty while all went well
};

std::filesystem::path LocalServerPinFile(const LocalServer& server);
std::filesystem::path LocalServerKeyFile(const LocalServer& server);

// Started on a free port, waited for until its pin file holds a pin
// (timeoutMs at most); with keepOutput, what it prints goes into a file of
// its folder instead of the test's output, at this start and every restart.
LocalServer StartLocalServer(const std::filesystem::path& folder, const std::vector<std::string>& extraArgs,
                             int timeoutMs, bool keepOutput = false);
// What a server started with keepOutput printed so far, in all its runs.
std::string LocalServerOutput(const LocalServer& server);
std::filesystem::path LocalServerRequestLog(const LocalServer& server);
// Ended (SIGTERM, waited for) when it runs, and started again on the same
// port with the same folder; false when either failed within the time.
bool RestartLocalServer(LocalServer& server, int timeoutMs);
// Ended when it runs, and started again on the same port as README's
// by-hand command starts it from the repository root: in the folder root,
// given its pin file as run/local-server.pin, where root/run is made a link
// to the server's folder (which stands for the client's run/).
bool RestartLocalServerByHand(LocalServer& server, const std::filesystem::path& root, int timeoutMs);
// Ended by the signal (SIGINT: a Ctrl+C) and waited for; true when it ended
// by itself with status 0 within the time (else it is killed).
bool StopLocalServer(LocalServer& server, int timeoutMs, int signal = SIGTERM);

struct LoggedRequest {
    int run = 0;         // 1 for the first start of the server, 2 after a restart ...
    int connection = 0;  // as the server numbers them, from 1 in each run
    uint16_t type = 0;
    std::string logged;        // the body as the log has it: hex, "-", or what stands for it
    std::vector<uint8_t> body;  // the bytes the log writes in hex (none of a secret)
    int playerRow = -1;  // the cell the server keeps the player on once it answered
    int playerCol = -1;
};
// The requests of the type the server logged so far, in order.
std::vector<LoggedRequest> LoggedRequests(const LocalServer& server, uint16_t type);
