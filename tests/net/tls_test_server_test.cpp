// The loopback test server keeps what its clients sent only when its user
// asks for it, and tells which local user owns the far end of a
// connection, as the kernel lists the sockets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "loopback/socket_peer_owner.h"
#include "loopback/tls_test_server.h"
#include "support/tls_frame_client.h"
#include "support/wait_until.h"

namespace {
constexpr int kWaitMs = 10000;

NetworkMessage Frame(uint8_t code) {
    NetworkMessage m(4);
    m.PushU8(code);
    return m;
}

// Three frames sent on a bare connection, and answered by the responder.
void SendThreeFrames(const TestServerOptions& options, std::atomic<int>& answered) {
    ASSERT_TRUE(StartTestServer(options));
    SetTestServerResponder([&answered](const NetworkMessage&) {
        ++answered;
        return std::vector<NetworkMessage>{};
    });
    TlsFrameClient client;
    ASSERT_TRUE(ConnectTlsFrameClient(client, TestServerPort(), kWaitMs));
    for (uint8_t code : {1, 2, 3}) ASSERT_TRUE(SendTlsFrame(client, Frame(code)));
    ASSERT_TRUE(WaitUntil([&] { return answered == 3; }, kWaitMs));
}
}  // namespace

TEST(TlsTestServer, KeepsTheFramesItReceivedOnlyWhenAskedTo) {
    std::atomic<int> answered{0};
    SendThreeFrames({}, answered);
    EXPECT_TRUE(ClientFrames().empty());
    StopTestServer();

    answered = 0;
    SendThreeFrames({.keepFrames = true}, answered);
    const std::vector<RecordedFrame> frames = WaitForClientFrames(3, kWaitMs);
    ASSERT_EQ(frames.size(), 3u);
    for (uint8_t code : {1, 2, 3}) {
        EXPECT_EQ(frames[code - 1].bytes, Frame(code).Serialize());
        EXPECT_EQ(frames[code - 1].connection, 1);
    }
    StopTestServer();
}

TEST(TlsTestServer, AnsweringItsOwnUserOnlyLetsThisUsersConnectionIn) {
    std::atomic<int> answered{0};
    SendThreeFrames({.ownUserOnly = true}, answered);
    StopTestServer();
}

TEST(SocketPeerOwner, IsTheUserWhoseSocketIsAtTheFarEnd) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const int accepted = accept(listener, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    EXPECT_EQ(SocketPeerOwner(accepted), geteuid());
    EXPECT_EQ(SocketPeerOwner(client), geteuid());
    EXPECT_EQ(SocketPeerOwner(listener), std::nullopt);  // nobody at its far end
    for (int fd : {accepted, client, listener}) close(fd);
}

TEST(SocketPeerOwner, IsReadFromTheLineOfThePeersOwnSocket) {
    // 127.0.0.1:40000 (the peer) connected to 127.0.0.1:48174 (ours), and
    // our side of it, as /proc/net/tcp lists them, and a port whose closed
    // connection waits in TIME_WAIT while a new one uses it; then an IPv6
    // socket of another user that reached 127.0.0.1 through its mapped form.
    const std::string tcp =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:BC2E 0100007F:9C40 01 00000000:00000000 00:00000000 00000000     0        0 1 1\n"
        "   1: 0100007F:9C40 0100007F:BC2E 01 00000000:00000000 00:00000000 00000000  1000        0 2 1\n"
        "   2: broken line\n"
        "   3: 0100007F:9C42 0100007F:BC2E 06 00000000:00000000 03:00000000 00000000     0        0 0 3\n"
        "   4: 0100007F:9C42 0100007F:BC2E 01 00000000:00000000 00:00000000 00000000  1001        0 4 1\n";
    const std::string tcp6 =
        "  sl  local_address                         remote_address                        st tx_queue rx_queue tr "
        "tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0000000000000000FFFF00000100007F:9C41 0000000000000000FFFF00000100007F:BC2E 01 00000000:00000000 "
        "00:00000000 00000000 65534        0 3 1\n";
    const struct {
        const std::string* table;
        const char* peerLocal;
        const char* peerRemote;
        std::optional<uid_t> owner;
    } cases[] = {
        {&tcp, "0100007F:9C40", "0100007F:BC2E", 1000},  // the peer's own line, not ours
        {&tcp, "0100007F:BC2E", "0100007F:9C40", 0},
        {&tcp, "0100007F:9C41", "0100007F:BC2E", std::nullopt},  // gone
        {&tcp, "0100007F:9C42", "0100007F:BC2E", 1001},  // a new connection, not the closed one before it
        {&tcp6, "0000000000000000FFFF00000100007F:9C41", "0000000000000000FFFF00000100007F:BC2E", 65534},
        {&tcp6, "0100007F:9C41", "0100007F:BC2E", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeerOwnerInTable(*c.table, c.peerLocal, c.peerRemote), c.owner) << c.peerLocal;
}
