#include "loopback/socket_peer_owner.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
// An address and port as the kernel's tables print them: each 32-bit word
// of the address as it lies in memory, in hex, then the port in hex.
std::string TableAddress(const sockaddr_storage& address) {
    const auto words = [](const void* bytes, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            uint32_t word = 0;
            std::memcpy(&word, static_cast<const uint8_t*>(bytes) + 4 * i, 4);
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08X", word);
            text += hex;
        }
        return text;
    };
    char port[6];
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        std::snprintf(port, sizeof port, "%04X", unsigned(ntohs(v4.sin_port)));
        return words(&v4.sin_addr, 1) + ":" + port;
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    std::snprintf(port, sizeof port, "%04X", unsigned(ntohs(v6.sin6_port)));
    return words(&v6.sin6_addr, 4) + ":" + port;
}

// An IPv4 address as an IPv6 socket that reached it sees it: ::ffff:a.b.c.d.
sockaddr_storage V4Mapped(const sockaddr_storage& address) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    sockaddr_storage mapped{};
    auto& v6 = reinterpret_cast<sockaddr_in6&>(mapped);
    v6.sin6_family = AF_INET6;
    v6.sin6_port = v4.sin_port;
    v6.sin6_addr.s6_addr[10] = 0xff;
    v6.sin6_addr.s6_addr[11] = 0xff;
    std::memcpy(&v6.sin6_addr.s6_addr[12], &v4.sin_addr, 4);
    return mapped;
}

std::string ReadTable(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::optional<uid_t> PeerOwnerInTable(const std::string& table, const std::string& peerLocal,
                                      const std::string& peerRemote) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);  // the column names
    while (std::getline(lines, line)) {
        // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits;
        long uid = -1;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) continue;
        // A socket in TIME_WAIT is closed and owned by nobody any more; a
        // new connection may reuse its addresses.
        constexpr const char* kTimeWait = "06";
        if (state == kTimeWait) continue;
        if (local == peerLocal && remote == peerRemote && uid >= 0) return static_cast<uid_t>(uid);
    }
    return std::nullopt;
}

std::optional<uid_t> SocketPeerOwner(int socketFd) {
    sockaddr_storage ours{}, theirs{};
    socklen_t oursLength = sizeof ours, theirsLength = sizeof theirs;
    if (getsockname(socketFd, reinterpret_cast<sockaddr*>(&ours), &oursLength) != 0 ||
        getpeername(socketFd, reinterpret_cast<sockaddr*>(&theirs), &theirsLength) != 0 ||
        ours.ss_family != theirs.ss_family || (ours.ss_family != AF_INET && ours.ss_family != AF_INET6))
        return std::nullopt;
    // The peer's own socket: its local address is our remote one, and back.
    if (ours.ss_family == AF_INET6)
        return PeerOwnerInTable(ReadTable("/proc/net/tcp6"), TableAddress(theirs), TableAddress(ours));
    if (auto owner = PeerOwnerInTable(ReadTable("/proc/net/tcp"), TableAddress(theirs), TableAddress(ours)))
        return owner;
    // An IPv6 socket may have reached our IPv4 address through its mapped form.
    return PeerOwnerInTable(ReadTable("/proc/net/tcp6"), TableAddress(V4Mapped(theirs)), TableAddress(V4Mapped(ours)));
}
