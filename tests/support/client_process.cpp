#include "support/client_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixture_assets.h"
#include "support/wait_until.h"
#include "support/x11_probe.h"

std::string WriteClientFolder(const std::filesystem::path& root) {
    WriteLoginBackground(root);
    WriteEmptyWorldMap(root);
    const std::filesystem::path home = root / "home";
    std::filesystem::create_directories(home);
    return home.string();
}

std::string ClientWindowClass(pid_t child) { return "drevin-client-" + std::to_string(child); }

pid_t StartClient(const std::string& client, const std::string& home, const ClientServer& server,
                  const std::string& errorsPath) {
    const pid_t child = fork();
    if (child != 0) return child;
    // The client never outlives a test that died.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("HOME", home.c_str(), 1);
    setenv("LOCALAPPDATA", home.c_str(), 1);
    setenv("USERPROFILE", home.c_str(), 1);
    setenv("DREVIN_SERVER_HOST", server.host.c_str(), 1);
    if (server.port != 0) setenv("DREVIN_SERVER_PORT", std::to_string(server.port).c_str(), 1);
    setenv("DREVIN_SERVER_PIN", server.pin.c_str(), 1);
    if (!errorsPath.empty() && freopen(errorsPath.c_str(), "w", stderr) == nullptr) _exit(126);
    // The window library names the window's class after the program's first
    // argument: one of this child's own tells its window from the others.
    const std::string name = ClientWindowClass(getpid());
    execl(client.c_str(), name.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

int WaitForExit(pid_t child, int timeoutMs) {
    int status = 0;
    if (WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, timeoutMs))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

unsigned long WaitForWindow(pid_t child, int timeoutMs) {
    // The library names the window's class a moment before its title.
    unsigned long window = 0;
    const bool titled = WaitUntil(
        [&] { return (window = FindWindowOfProgram(ClientWindowClass(child))) != 0 && !WindowTitle(window).empty(); },
        timeoutMs);
    return titled ? window : 0;
}
