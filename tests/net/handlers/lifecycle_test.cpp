// The connection lifecycle over loopback: reconnect back-off and login
// time-out on the test clock, teardown order, log-off, a stalled handshake
// and a connect of a torn-down attempt.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/connection_events.h"
#include "net/handlers/dispatcher.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "net/name_resolution.h"
#include "net/requests.h"
#include "net/requests_account.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/free_loopback_port.h"
#include "support/received_frames.h"
#include "support/scoped_env.h"
#include "support/seam_guard.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"

namespace {
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

std::vector<std::string> g_steps;
void RecordStep(const char* step) { g_steps.emplace_back(step); }

// A listener that never accepts and whose accept queue is already full, so
// a further connect stays in progress. Closed with the object.
struct BlockedListener {
    int listener = -1;
    std::vector<int> fillers;
    uint16_t port = 0;
    ~BlockedListener() {
        for (int fd : fillers) close(fd);
        if (listener >= 0) close(listener);
    }
};

// The inode of the socket behind the descriptor.
ino_t SocketInode(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 ? status.st_ino : 0;
}

// The inodes of this process's own sockets, but for the fillers'.
std::set<ino_t> OwnSocketsButFillers(const BlockedListener& blocked) {
    std::set<ino_t> own;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        unsigned long inode = 0;
        if (!error && std::sscanf(target.c_str(), "socket:[%lu]", &inode) == 1) own.insert(ino_t(inode));
    }
    for (int fd : blocked.fillers) own.erase(SocketInode(fd));
    return own;
}

// This process's sockets, the fillers aside, whose connect to the blocked
// port is still in progress (SYN_SENT). The kernel's table holds every
// process's sockets: under a parallel run, clients of other tests go on
// reconnecting to their own servers' old ports, one of which the system may
// have given to this listener, so a count of them all changes by itself.
int OwnConnectsInProgressTo(const BlockedListener& blocked) {
    const std::set<ino_t> own = OwnSocketsButFillers(blocked);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // the column names
    int count = 0;
    char remote[16];
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, "%04X", blocked.port);
    while (std::getline(table, line)) {
        unsigned state = 0;
        unsigned long inode = 0;
        if (std::sscanf(line.c_str(), "%*d: %*s %15s %x %*s %*s %*s %*s %*s %lu", remote, &state, &inode) != 3)
            continue;
        const char* colon = std::strchr(remote, ':');
        if (colon != nullptr && std::strcmp(colon + 1, wanted) == 0 && state == 0x02 && own.count(ino_t(inode)) != 0)
            ++count;
    }
    return count;
}

// Whether the listener's accept queue is full: for a listening socket the
// kernel's TCP_INFO gives the connections waiting in it as tcpi_unacked and
// its backlog as tcpi_sacked.
bool AcceptQueueFull(int listener) {
    tcp_info info{};
    socklen_t length = sizeof info;
    return getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_unacked > info.tcpi_sacked;
}

// True once the listener's queue is full: the system then drops every
// further SYN, where it answers one (with a cookie) while the queue is
// still empty, and that connect would not stay in progress.
bool MakeBlockedListener(BlockedListener& blocked) {
    blocked.listener = ListenOnLoopback(blocked.port, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(blocked.port);
    for (int i = 0; i < 3; ++i) {
        const int filler = socket(AF_INET, SOCK_STREAM, 0);
        fcntl(filler, F_SETFL, O_NONBLOCK);
        connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        blocked.fillers.push_back(filler);
    }
    // The first filler's connect completes into the queue, which is then full.
    return blocked.listener >= 0 && WaitUntil([&] { return AcceptQueueFull(blocked.listener); }, kWaitMs);
}

// A name lookup that waits until the test lets it go, then resolves for real.
struct HeldLookups {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = true;
    int started = 0;

    void Hold() {
        std::lock_guard<std::mutex> lock(mutex);
        held = true;
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex);
        held = false;
        changed.notify_all();
    }
    bool WaitForStarted(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return started >= count; });
    }
};
HeldLookups g_lookups;

ResolvedAddresses HeldLookup(const std::string& host, const std::string& service, boost::system::error_code& error) {
    {
        std::unique_lock<std::mutex> lock(g_lookups.mutex);
        ++g_lookups.started;
        g_lookups.changed.notify_all();
        // Bounded, so a failed test leaves no thread waiting for ever.
        g_lookups.changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [] { return !g_lookups.held; });
    }
    boost::asio::io_context context;
    boost::asio::ip::tcp::resolver resolver(context);
    return resolver.resolve(host, service, boost::asio::ip::resolver_base::flags(), error);
}

class Lifecycle : public ::testing::Test {
protected:
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    void SetUp() override {
        g_steps.clear();
        g_lookups.Hold();
        g_lookups.started = 0;
        ResetConnectionForTest();
        UseTestClock(100000);
    }
    void TearDown() override {
        g_lookups.Release();
        ResetConnectionForTest();
        StopTestServer();
    }

    void StartServer(TestServerOptions options = {}) {
        options.keepFrames = true;  // the tests read what the client sent
        ASSERT_TRUE(StartTestServer(options));
    }

    void ConnectAndWait() { ASSERT_TRUE(ConnectToTestServer(kWaitMs)); }

    // A connection lost in game; the frame that judges the loss also starts
    // the first attempt, towards reconnectPort when it is not 0.
    void LoseConnectionInGame(uint16_t reconnectPort = 0) {
        ConnectAndWait();
        SetWorldStateReceived(true);
        SetScreenMode(kScreenGame);
        if (reconnectPort != 0) PointClientAt(reconnectPort, TestServerPin());
        TestServerCloseConnection();
        ASSERT_TRUE(PumpMessagesUntil([] { return nw_IsReconnecting(); }, kWaitMs));
    }
};
}  // namespace

TEST_F(Lifecycle, TheReconnectBackOffGivesUpAfterTenAttempts) {
    StartServer();
    nw_GetSavedCredentials() = {"alice", "pw"};
    LoseConnectionInGame(FreeLoopbackPort());  // every attempt fails

    // Attempt 1 at once, then these gaps after each attempt.
    const std::vector<uint64_t> gaps = {250, 500, 1000, 2000, 5000, 5000, 5000, 5000, 5000};
    EXPECT_EQ(nw_GetReconnectAttempts(), 1);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        SCOPED_TRACE(i);
        AdvanceTestClock(gaps[i] - 1);
        nw_ProcessIncomingMessages();
        EXPECT_EQ(nw_GetReconnectAttempts(), static_cast<int>(i + 1));
        AdvanceTestClock(1);
        nw_ProcessIncomingMessages();
        EXPECT_EQ(nw_GetReconnectAttempts(), static_cast<int>(i + 2));
        // A failed connect while reconnecting raises no failure box: once the
        // attempt's connect is refused, its failure is carried out (without
        // the timers, which would give up after the tenth).
        ASSERT_TRUE(WaitUntil([] { return !nw_IsConnecting(); }, kWaitMs));
        for (const InboxEntry& entry : nw_TakeIncomingMessages()) nw_ApplyConnectionEvent(entry.kind, entry.connectionId);
        EXPECT_FALSE(IsConnectFailed());
        EXPECT_TRUE(nw_IsReconnecting());
    }
    // The frame after the tenth attempt started gives up, without waiting.
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(nw_IsReconnecting());
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    EXPECT_TRUE(IsConnectFailed());
    EXPECT_TRUE(nw_GetSavedCredentials().password.empty());
}

TEST_F(Lifecycle, NoAttemptWhileALoginIsAwaitedAndTheTimeOutRestarts) {
    StartServer();
    nw_GetSavedCredentials() = {"alice", "pw"};
    LoseConnectionInGame();  // attempt 1 connects to the same server
    ASSERT_EQ(nw_GetReconnectAttempts(), 1);
    ASSERT_TRUE(PumpMessagesUntil([] { return nw_GetConnectionState().loginPending; }, kWaitMs));
    const uint64_t sentAt = nw_GetConnectionState().loginSentAtMs;
    EXPECT_TRUE(IsLoggingIn());
    // Time requests may go out too while in game, before or after the login;
    // one login, on the new connection.
    std::vector<RecordedFrame> logins;
    const auto takeLogins = [&] {
        logins = FramesOfType(LoginRequest);
        return !logins.empty();
    };
    ASSERT_TRUE(WaitUntil(takeLogins, kWaitMs));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].connection, 2);

    // The back-off is long past, but a login answer is awaited.
    AdvanceTestClock(15000);
    nw_ProcessIncomingMessages();
    EXPECT_EQ(nw_GetReconnectAttempts(), 1);
    EXPECT_TRUE(nw_GetConnectionState().loginPending);
    EXPECT_EQ(TestServerAcceptedCount(), 2);

    AdvanceTestClock(1);  // 15001 ms after the request
    ASSERT_EQ(g_testNowMs.load() - sentAt, 15001u);
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(nw_GetConnectionState().loginPending);
    EXPECT_EQ(nw_GetReconnectAttempts(), 1);  // the restart is not an attempt
    EXPECT_TRUE(WaitForTestServerAccepted(3, kWaitMs));
    EXPECT_TRUE(PumpMessagesUntil([] { return GetLoginServerMessage().shown; }, kWaitMs));
    EXPECT_EQ(GetLoginServerMessage().text, "Connection timed out. Reconnect?");
}

TEST_F(Lifecycle, TheTeardownJoinsTheThreadBeforeClosingAndDiscardsTheInbox) {
    StartServer();
    ConnectAndWait();
    nw_PushIncomingMessage(ByteMessage(MsgLoginResult, 0));  // of the old connection
    {
        const SeamGuard<ConnectionSeams> watching(nw_GetConnectionSeams());
        nw_GetConnectionSeams().teardownStep = RecordStep;
        nw_Reconnect();
    }
    const std::vector<std::string> expected = {"stop-io-context", "join-network-thread", "stop-session",
                                               "reset-login-state", "discard-inbox", "connect"};
    EXPECT_EQ(g_steps, expected);
    EXPECT_TRUE(nw_TakeIncomingMessages().empty());
    ASSERT_TRUE(PumpMessagesUntil([] { return IsConnected() && nw_HasSession(); }, kWaitMs));
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(IsConnectFailed());  // the old session's loss raised nothing
    EXPECT_FALSE(IsLoginRejected());
    EXPECT_EQ(TestServerAcceptedCount(), 2);

    g_steps.clear();
    nw_GetConnectionSeams().teardownStep = RecordStep;
    nw_Disconnect();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"stop-io-context", "join-network-thread", "stop-session"}));
    EXPECT_FALSE(nw_HasNetworkThread());
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(Lifecycle, AStalledHandshakeSendsNothingAndTearsDown) {
    StartServer({.stallHandshake = true});
    PointClientAt(TestServerPort(), TestServerPin());
    nw_ConnectToServer();
    ASSERT_TRUE(WaitForTestServerAccepted(1, kWaitMs));
    ASSERT_TRUE(WaitUntil([] { return !nw_IsConnecting(); }, kWaitMs));
    // Connected over TCP, handshake pending: a request is refused, not queued.
    EXPECT_FALSE(nw_SendMessage(ByteMessage(ActionRequest, 9)));
    nw_Login("alice", "pw");
    EXPECT_TRUE(IsConnectFailed());
    EXPECT_FALSE(nw_GetConnectionState().loginPending);
    EXPECT_TRUE(nw_GetSavedCredentials().accountName.empty());
    EXPECT_FALSE(IsConnected());
    nw_GetConnectionSeams().teardownStep = RecordStep;
    nw_Disconnect();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"stop-io-context", "join-network-thread", "stop-session"}));
}

TEST_F(Lifecycle, AConnectOfATornDownAttemptRaisesNoFailure) {
    StartServer();
    BlockedListener blocked;
    ASSERT_TRUE(MakeBlockedListener(blocked));
    PointClientAt(blocked.port, TestServerPin());
    nw_ConnectToServer();
    // The client's connect has gone out and hangs in the full queue.
    ASSERT_TRUE(WaitUntil([&] { return OwnConnectsInProgressTo(blocked) == 1; }, kWaitMs));
    ASSERT_FALSE(IsConnectFailed());
    ASSERT_FALSE(IsConnected());

    PointClientAt(TestServerPort(), TestServerPin());
    nw_GetConnectionSeams().teardownStep = RecordStep;
    nw_Reconnect();
    EXPECT_NE(std::find(g_steps.begin(), g_steps.end(), "close-pending-socket"), g_steps.end());
    ASSERT_TRUE(PumpMessagesUntil([] { return IsConnected() && nw_HasSession(); }, kWaitMs));
    // The old connect's completion was queued when its socket closed, before
    // the new attempt began, so it has run by now; a frame takes what it left.
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(Lifecycle, ALogOffRebuildsTheConnectionAndTheBatchGoesOn) {
    StartServer();
    ConnectAndWait();
    SetWorldStateReceived(true);
    SetScreenMode(kScreenGame);
    // The server logs the player off for inactivity and closes at once; the
    // client may see the close before it dispatches the message.
    TestServerSendBytes(ByteMessage(MsgLoggedOff, 2).Serialize());
    WaitForTestServerWrites(kWaitMs);
    TestServerSendBytes(ByteMessage(MsgVersionCheckResult, 0).Serialize());
    WaitForTestServerWrites(kWaitMs);
    TestServerCloseConnection();
    ASSERT_TRUE(WaitUntil([] { return !nw_HasSession(); }, kWaitMs));

    nw_ProcessIncomingMessages();
    EXPECT_FALSE(nw_IsReconnecting());
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    // The version refusal after the log-off was still handled, after the reset.
    EXPECT_TRUE(IsVersionOutdated());
    ASSERT_TRUE(WaitForTestServerAccepted(2, kWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([] { return GetLoginServerMessage().shown; }, kWaitMs));
    EXPECT_EQ(GetLoginServerMessage().text, "You were logged off due to inactivity.");
    AdvanceTestClock(60000);
    nw_ProcessIncomingMessages();
    EXPECT_FALSE(nw_IsReconnecting());
    EXPECT_EQ(nw_GetReconnectAttempts(), 0);
}

TEST_F(Lifecycle, AnUnresolvableServerNameCountsAsAFailedConnect) {
    // A service name that resolves nowhere fails without asking any name server.
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PORT", "no-such-service", 1);
    testing::internal::CaptureStderr();
    nw_ConnectToServer();
    EXPECT_TRUE(PumpMessagesUntil([] { return IsConnectFailed(); }, kWaitMs));
    nw_Disconnect();  // the network thread has written its line once joined
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[nw_ConnectToServer] Cannot resolve the server address \"127.0.0.1:no-such-service\""),
              std::string::npos);
}

TEST_F(Lifecycle, WithoutThreadsOfItsOwnAFailedLookupEndsTheAttemptWithinTheCall) {
    SeamGuard<NameResolutionSeams> seams(GetNameResolutionSeams());
    GetNameResolutionSeams().resolve = [](const std::string&, const std::string&, boost::system::error_code& error) {
        error = boost::asio::error::host_not_found;
        return ResolvedAddresses();
    };
    nw_GetConnectionSeams().ownThreads = [] { return false; };
    const ScopedEnv host("DREVIN_SERVER_HOST", "nowhere.invalid");
    testing::internal::CaptureStderr();
    nw_ConnectToServer();
    EXPECT_FALSE(nw_IsConnecting());
    EXPECT_FALSE(nw_HasNetworkThread());
    nw_ProcessIncomingMessages();  // the frame that learns of the failure
    EXPECT_TRUE(IsConnectFailed());

    // A log-off tears down and tries again: that attempt too has ended once
    // the message is handled.
    SetWorldStateReceived(true);
    SetScreenMode(kScreenGame);
    nw_PushIncomingMessage(ByteMessage(MsgLoggedOff, 0));
    nw_ProcessIncomingMessages();
    nw_ProcessIncomingMessages();
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    EXPECT_TRUE(IsConnectFailed());
    EXPECT_FALSE(nw_IsConnecting());
    EXPECT_FALSE(nw_HasNetworkThread());
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "[nw_ConnectToServer] Cannot resolve the server address \"nowhere.invalid:";
    const std::size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(line, first + 1), std::string::npos) << log;
}

TEST_F(Lifecycle, TheServerNameIsResolvedWithoutHoldingTheFrameLoop) {
    StartServer();
    SeamGuard<NameResolutionSeams> seams(GetNameResolutionSeams());
    GetNameResolutionSeams().resolve = HeldLookup;
    PointClientAt(TestServerPort(), TestServerPin());

    nw_ConnectToServer();  // returns while the lookup is held
    ASSERT_TRUE(g_lookups.WaitForStarted(1));
    for (int frame = 0; frame < 5; ++frame) nw_ProcessIncomingMessages();
    EXPECT_TRUE(nw_IsConnecting());
    EXPECT_FALSE(IsConnectFailed());
    EXPECT_EQ(TestServerAcceptedCount(), 0);
    g_lookups.Release();
    ASSERT_TRUE(PumpMessagesUntil([] { return IsConnected() && nw_HasSession(); }, kWaitMs));
    EXPECT_EQ(TestServerAcceptedCount(), 1);

    // A teardown does not wait for a held lookup either, and the lookup of a
    // torn-down attempt leads nowhere once it ends.
    g_lookups.Hold();
    nw_Reconnect();
    ASSERT_TRUE(g_lookups.WaitForStarted(2));
    nw_Reconnect();  // its lookup waits behind the held one
    g_lookups.Release();
    ASSERT_TRUE(g_lookups.WaitForStarted(3));
    ASSERT_TRUE(PumpMessagesUntil([] { return IsConnected() && nw_HasSession(); }, kWaitMs));
    nw_Disconnect();
    EXPECT_EQ(TestServerAcceptedCount(), 2);
    EXPECT_FALSE(IsConnectFailed());
}

TEST_F(Lifecycle, AHandshakeThatNeverFinishesFailsAfterItsTimeOut) {
    StartServer({.stallHandshake = true});
    nw_GetConnectionSeams().handshakeTimeoutMs = [] { return 100; };
    testing::internal::CaptureStderr();
    PointClientAt(TestServerPort(), TestServerPin());
    nw_ConnectToServer();
    EXPECT_TRUE(PumpMessagesUntil([] { return IsConnectFailed(); }, kWaitMs));
    EXPECT_FALSE(IsConnected());
    EXPECT_FALSE(nw_HasSession());
    nw_Disconnect();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[NetworkSession::Start] TLS handshake failed: no answer from the server within 100 ms\n");
}
