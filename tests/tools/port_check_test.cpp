// run.sh's check of the development server's port (scripts/check-port.sh),
// run as run.sh runs it: silent while nothing listens on the port; while a
// program holds it, one line that says so, names the program and its
// process, and tells how to free the port.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/free_loopback_port.h"

namespace {
struct CheckResult {
    int status = -1;
    std::string output;  // both streams
};

CheckResult CheckPort(uint16_t port) {
    const char* source = std::getenv("DREVIN_SOURCE_DIR");
    const std::string command = std::string(source ? source : ".") + "/scripts/check-port.sh " + std::to_string(port) + " 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) result.output += buffer;
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
}  // namespace

TEST(PortCheck, AHeldPortGetsOneLineNamingItsHolderAndAFreeOneNone) {
    uint16_t port = 0;
    const int held = ListenOnLoopback(port, 1);
    ASSERT_GE(held, 0) << "no port to hold: " << errno;

    const CheckResult taken = CheckPort(port);
    EXPECT_EQ(taken.status, 1);
    EXPECT_EQ(std::count(taken.output.begin(), taken.output.end(), '\n'), 1) << taken.output;
    const std::string pid = std::to_string(getpid());
    EXPECT_EQ(taken.output, "port " + std::to_string(port) + " is in use by " + program_invocation_short_name +
                                " (pid " + pid + "): stop it (kill " + pid +
                                ") or choose another port (DREVIN_SERVER_PORT=N ./run.sh)\n");

    close(held);
    const CheckResult free = CheckPort(port);
    EXPECT_EQ(free.status, 0);
    EXPECT_EQ(free.output, "");
}
