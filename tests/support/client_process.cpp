/*
 * Sets up the files a client needs, runs it as a forked child process and polls for its window or
 * its end. The folder is prepared before StartClient, whose process id the caller then hands to
 * WaitForExit, which also reaps the child.
 */
#include "support/client_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixture_assets.h"
#include "support/private_x_display.h"
#include "support/wait_until.h"
#include "support/x11_probe.h"

// Seeks to offset 17999999 and writes one byte, giving 18000000 bytes that all read as zero. The
// stream creates no folders, so assets must already exist.
void WriteEmptyWorldMap() {
    std::ofstream map("assets/Drevin World", std::ios::binary);
    map.seekp(18000000 - 1);
    map.put('\0');
}

std::string PrepareClientFolder(const std::filesystem::path& root) {
    WriteLoginBackground(root);
    WriteEmptyWorldMap();
    const std::filesystem::path home = root / "home";
    std::filesystem::create_directories(home);
    return home.string();
}

std::ofstream ClientConfigFile(const std::string& home) {
    const std::filesystem::path folder = std::filesystem::path(home) / "Drevin_KV";
    std::filesystem::create_directories(folder);
    return std::ofstream(folder / "config.cfg");
}

pid_t StartClient(const std::string& client, const ClientLaunch& launch) {
    // The client and the test's own window reads and input meet on a display
    // that no other test draws on.
    UsePrivateXDisplay();
    // A failed fork gives -1, which is nonzero too and so reaches the caller as the result.
    const pid_t child = fork();
    if (child != 0) return child;
    // The setting survives execl, so the kernel kills the client when the thread that forked it
    // ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("HOME", launch.home.c_str(), 1);
    setenv("LOCALAPPDATA", launch.home.c_str(), 1);
    setenv("USERPROFILE", launch.home.c_str(), 1);
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    // With port 0 an inherited value of the variable stays as it is.
    if (launch.serverPort != 0) setenv("DREVIN_SERVER_PORT", std::to_string(launch.serverPort).c_str(), 1);
    setenv("DREVIN_SERVER_PIN", launch.serverPin.c_str(), 1);
    if (!launch.errorsPath.empty() && freopen(launch.errorsPath.c_str(), "w", stderr) == nullptr) _exit(126);
    // Returns only on failure. _exit then ends the child without running the exit handlers copied
    // from the test, and WaitForExit reports 127.
    execl(client.c_str(), launch.programName.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

int WaitForExit(pid_t child, int timeoutMs) {
    int status = 0;
    if (WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, timeoutMs))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    // The blocking wait after the kill collects the child, so no zombie remains.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

unsigned long WaitForClientWindow(const std::string& programName, int timeoutMs) {
    unsigned long window = 0;
    // The library names the window's class and owner a moment before its title.
    WaitUntil(
        [&] {
            window = FindWindowOfProgram(programName);
            return window != 0 && !XWindowTitle(window).empty();
        },
        timeoutMs);
    // On a timeout the last window found may still be untitled, so the title is asked for again.
    return window != 0 && !XWindowTitle(window).empty() ? window : 0;
}
