/*
 * Runs the development server as a child process and keeps what is known of it in a LocalServer:
 * pid, port, pin and last failure. First starts and restarts both go through Launch, which removes
 * the old pin file, forks, and polls until a whole new pin is there; a stop signals the child and
 * reaps it. Test and server otherwise meet only in files of the server's folder, so requests are
 * read back by parsing the log, where a mark line written before each launch separates the runs.
 */
#include "support/local_server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/built_programs.h"
#include "support/free_loopback_port.h"
#include "support/wait_until.h"

namespace {
// A file that is missing or cannot be opened reads as an empty string, so callers can poll for one
// that is not there yet.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path RequestLog(const LocalServer& server) { return server.folder / "requests.log"; }
std::filesystem::path OutputFile(const LocalServer& server) { return server.folder / "server-output.txt"; }

// Each start marks its place in the log, so that the runs can be told apart.
constexpr const char* kRunMark = "run";

// Started in the test's working folder and given the pin file's whole path,
// as ./run.sh starts it; or, with a root, started there and given the pin
// file's path from it, as by hand.
bool Launch(LocalServer& server, int timeoutMs, const std::filesystem::path& root = {}) {
    std::error_code ignored;
    // The pin of an earlier run must be gone before the fork, or the wait below would accept it at
    // once and the test would use an outdated pin.
    std::filesystem::remove(LocalServerPinFile(server), ignored);
    // Written before the child exists, so the mark stands ahead of each line of its run. A launch
    // that fails further down still counts as a run.
    std::ofstream(RequestLog(server), std::ios::app) << kRunMark << "\n";
    // Absolute, as are the log and output paths, because the child may change its folder before it
    // uses them.
    const std::string program = std::filesystem::absolute(BuiltProgramPath("drevin-local-server")).string();
    const std::string pinFile = root.empty() ? LocalServerPinFile(server).string() : "run/local-server.pin";
    std::vector<std::string> args = {program, "--port", std::to_string(server.port), "--pin-file", pinFile,
                                     "--request-log", std::filesystem::absolute(RequestLog(server)).string()};
    args.insert(args.end(), server.extraArgs.begin(), server.extraArgs.end());
    // execv takes mutable pointers ended by a null. They point into the strings of args, which
    // must not be changed or moved from here on.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string output = std::filesystem::absolute(OutputFile(server)).string();
    // Checked before the fork, where the reason can still be reported; a failed execv shows only
    // as a child that exits and a pin that does not come.
    if (access(program.c_str(), X_OK) != 0) {
        server.pid = -1;
        server.failure = "the development server could not be started from " + program;
        return false;
    }
    // The server ends with the test program, even when a failed check ends a
    // test before it stops the server.
    const pid_t parent = getpid();
    server.pid = fork();
    if (server.pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended between fork and prctl, and then no death signal would follow.
        // A changed parent pid reveals that case.
        if (getppid() != parent) _exit(127);
        if (!root.empty() && chdir(root.c_str()) != 0) _exit(126);
        if (server.keepOutput) {
            // Appending keeps the text of earlier runs. The copies made by dup2 stay open across
            // execv, while O_CLOEXEC closes the first descriptor.
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(126);
        }
        execv(program.c_str(), argv.data());
        // _exit skips the exit handlers and buffered output the child inherited from the test
        // program.
        _exit(127);
    }
    if (server.pid < 0) {
        server.failure = "the development server could not be started from " + program;
        return false;
    }
    constexpr size_t kPinLength = 44;
    // The size must match exactly, so a half-written pin keeps the wait going, and so would a 45th
    // character such as a line end. After a timeout pid stays set, so the child can still be
    // stopped.
    if (!WaitUntil([&] { return ReadAll(LocalServerPinFile(server)).size() == kPinLength; }, timeoutMs)) {
        server.failure = "the development server wrote no pin";
        return false;
    }
    server.pin = ReadAll(LocalServerPinFile(server));
    return true;
}

// Ended when it runs and launched again; with a root, root/run made a link
// to the server's folder first.
bool Restart(LocalServer& server, const std::filesystem::path& root, int timeoutMs) {
    // A server that had to be killed, or ended with a status other than 0, fails the restart
    // before anything is launched. Its pid is -1 by then, so another call goes straight to the
    // launch.
    if (server.pid > 0 && !StopLocalServer(server, timeoutMs)) return false;
    server.failure.clear();
    std::error_code error;
    // An existing root/run is used as it stands, wherever it leads.
    if (!root.empty() && !std::filesystem::exists(root / "run", error)) {
        std::filesystem::create_directories(root, error);
        // The target is absolute because a relative link is resolved from the folder that holds
        // it. This call also reports a root that could not be created, since the link then fails
        // too.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(server.folder), root / "run", error);
        if (error) {
            server.failure = "no run folder in " + root.string() + ": " + error.message();
            return false;
        }
    }
    return Launch(server, timeoutMs, root);
}
}  // namespace

std::filesystem::path LocalServerPinFile(const LocalServer& server) { return server.folder / "local-server.pin"; }
std::filesystem::path LocalServerKeyFile(const LocalServer& server) { return server.folder / "local-server.key.pem"; }

std::filesystem::path LocalServerRequestLog(const LocalServer& server) { return RequestLog(server); }
std::string LocalServerOutput(const LocalServer& server) { return ReadAll(OutputFile(server)); }

LocalServer StartLocalServer(const std::filesystem::path& folder, const std::vector<std::string>& extraArgs,
                             int timeoutMs, bool keepOutput) {
    LocalServer server;
    server.folder = folder;
    server.keepOutput = keepOutput;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    server.extraArgs = extraArgs;
    // Chosen once and kept in the struct, which is how restarts come back on the same port.
    server.port = FreeLoopbackPort();
    if (server.port == 0) {
        server.failure = "no free port";
        return server;
    }
    // The result can be dropped because a failed launch leaves its reason in server.failure.
    Launch(server, timeoutMs);
    return server;
}

bool RestartLocalServer(LocalServer& server, int timeoutMs) { return Restart(server, {}, timeoutMs); }

bool RestartLocalServerByHand(LocalServer& server, const std::filesystem::path& root, int timeoutMs) {
    return Restart(server, root, timeoutMs);
}

bool StopLocalServer(LocalServer& server, int timeoutMs, int signal) {
    // A pid of 0 or below must not reach kill, which would signal a whole group of processes
    // instead of one.
    if (server.pid <= 0) return false;
    kill(server.pid, signal);
    int status = 0;
    // waitpid gives 0 while the child runs and its pid once it has ended, so the poll that
    // succeeds also reaps it.
    const bool ended = WaitUntil([&] { return waitpid(server.pid, &status, WNOHANG) == server.pid; }, timeoutMs);
    if (!ended) {
        kill(server.pid, SIGKILL);
        waitpid(server.pid, &status, 0);
    }
    server.pid = -1;
    // A child that dies of the signal itself does not count as ended well; it has to handle the
    // signal and exit with 0.
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<LoggedRequest> LoggedRequests(const LocalServer& server, uint16_t type) {
    std::vector<LoggedRequest> found;
    // A last line without its line end is still being written.
    std::string text = ReadAll(RequestLog(server));
    // From "run\n3 5" only "run\n" stays, as the erase begins at index 4. Text with no line end at
    // all is dropped whole.
    text.erase(text.find_last_of('\n') == std::string::npos ? 0 : text.find_last_of('\n') + 1);
    std::istringstream lines(text);
    std::string line;
    int run = 0;
    while (std::getline(lines, line)) {
        if (line == kRunMark) {
            ++run;
            continue;
        }
        std::istringstream fields(line);
        LoggedRequest request;
        unsigned requestType = 0;
        if (!(fields >> request.connection >> requestType)) continue;
        // A line that ends early leaves the remaining fields at their defaults, so the player's
        // cell stays -1, -1.
        fields >> request.logged >> request.playerRow >> request.playerCol;
        if (requestType != type) continue;
        request.run = run;
        request.type = uint16_t(requestType);
        // The hex of the body; a secret in it stands as "[secret:N]", and a
        // body that is not written ("size:N" and the like) has no hex.
        const std::string& hex = request.logged;
        if (hex.find(':') == std::string::npos || hex.find('[') != std::string::npos) {
            // "0a[secret:4]ff" gives the bytes 0a and ff: at index 2 the bracket moves i to 12,
            // just past its end. A lone "-" gives none, because a step needs two characters.
            for (size_t i = 0; i + 1 < hex.size();) {
                if (hex[i] == '[') {
                    i = hex.find(']', i) == std::string::npos ? hex.size() : hex.find(']', i) + 1;
                    continue;
                }
                request.body.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
                i += 2;
            }
        }
        found.push_back(request);
    }
    return found;
}
