#include "support/free_loopback_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A socket bound to 127.0.0.1 on a port the system chose, which goes into
// port; -1 when none could be bound. The programs and scripts a test starts
// do not hold it: a check of who holds the port (ss) names every holder, so
// a shell or the ss that inherited it would be named besides the test.
int BindLoopback(uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}
}  // namespace

uint16_t FreeLoopbackPort() {
    uint16_t port = 0;
    const int fd = BindLoopback(port);
    if (fd >= 0) close(fd);
    return port;
}

int ListenOnLoopback(uint16_t& port, int backlog) {
    const int fd = BindLoopback(port);
    if (fd >= 0 && listen(fd, backlog) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
