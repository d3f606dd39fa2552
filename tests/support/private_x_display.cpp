#include "support/private_x_display.h"

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// Starts Xvfb with -displayfd and reads the display number it writes once it
// accepts connections; -1 when it did not within the time.
int StartServer() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // Xvfb writes the number followed by a line break.
    while (number.find('\n') == std::string::npos && poll(&readable, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
        kill(child, SIGKILL);
        return -1;
    }
    return std::atoi(number.c_str());
}
}  // namespace

bool UsePrivateXDisplay() {
    static const bool started = [] {
        const int display = StartServer();
        if (display < 0) return false;
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        return true;
    }();
    return started;
}
