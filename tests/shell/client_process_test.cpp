// The client program itself: started in a fixture asset folder, it opens its
// window and ends with status 0 on a close request at the login screen.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/x_display_hold.h"
#include "support/fixture_assets.h"
#include "support/temp_folder.h"
#include "support/x11_probe.h"

namespace {
// Waits at most timeoutMs for the child to end; -1 when it did not.
int WaitForExit(pid_t child, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

// The client's window once it carries its title (the library names the
// window's class a moment before its title).
unsigned long WaitForWindow(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        const unsigned long window = FindWindowOfProgram("drevin-client");
        if (window != 0 && !WindowTitle(window).empty()) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// Starts build/drevin-client in the current folder with its per-user files in
// home and no server trusted; its error stream goes to errorsPath when given.
pid_t StartClient(const std::string& client, const std::string& home, const std::string& errorsPath = "") {
    const pid_t child = fork();
    if (child != 0) return child;
    // The client never outlives a test that died.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("HOME", home.c_str(), 1);
    setenv("LOCALAPPDATA", home.c_str(), 1);
    setenv("USERPROFILE", home.c_str(), 1);
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PIN", "", 1);
    if (!errorsPath.empty() && freopen(errorsPath.c_str(), "w", stderr) == nullptr) _exit(126);
    execl(client.c_str(), client.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}
}  // namespace

TEST(ClientProcess, OpensItsWindowAndEndsWithStatusZeroOnClose) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const char* buildDir = std::getenv("DREVIN_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "DREVIN_BUILD_DIR is not set (run through ctest)";
    const std::string client = std::string(buildDir) + "/drevin-client";
    ASSERT_TRUE(std::filesystem::exists(client));

    TempWorkingFolder folder;
    WriteLoginBackground(folder.Path());
    {
        // A whole world map of tile 0, so that start-up goes on to the window.
        std::ofstream map("assets/Drevin World", std::ios::binary);
        map.seekp(18000000 - 1);
        map.put('\0');
    }
    const std::string home = (folder.Path() / "home").string();
    std::filesystem::create_directories(home);

    const pid_t child = StartClient(client, home);
    ASSERT_GE(child, 0);
    const unsigned long window = WaitForWindow(20000);
    if (window == 0) {
        WaitForExit(child, 0);
        FAIL() << "the client opened no window";
    }
    EXPECT_EQ(WindowTitle(window), "Drevin Client");
    int width = 0, height = 0;
    EXPECT_TRUE(WindowSize(window, width, height));
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 512);
    SendCloseRequest(window);
    EXPECT_EQ(WaitForExit(child, 20000), 0);
}

TEST(ClientProcess, MissingWorldMapEndsStartUpWithTheErrorLineAndAFailureStatus) {
    const char* buildDir = std::getenv("DREVIN_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "DREVIN_BUILD_DIR is not set (run through ctest)";
    const std::string client = std::string(buildDir) + "/drevin-client";
    ASSERT_TRUE(std::filesystem::exists(client));

    TempWorkingFolder folder;
    WriteLoginBackground(folder.Path());  // every asset but the world map
    std::filesystem::remove("assets/Drevin World");
    const std::string home = (folder.Path() / "home").string();
    std::filesystem::create_directories(home);
    const std::string errors = (folder.Path() / "stderr.txt").string();

    const pid_t child = StartClient(client, home, errors);
    ASSERT_GE(child, 0);
    const int status = WaitForExit(child, 20000);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "the client did not end";
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Failed to open 'assets/Drevin World'"), std::string::npos) << text;
}
