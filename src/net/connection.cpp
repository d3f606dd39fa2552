#include "net/connection.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/server_endpoint.h"
#include "net/session.h"
#include "shell/login/login_state.h"
#include "state/game_state.h"

namespace asio = boost::asio;

namespace {
asio::io_context& IoContext() {
    static asio::io_context* context = new asio::io_context();  // never destroyed
    return *context;
}

std::thread g_networkThread;
// Keeps run() going between connections until a teardown stops the context:
// a thread that could end by itself might end just as new work is put on the
// context, and that work would then never run.
std::optional<asio::executor_work_guard<asio::io_context::executor_type>> g_workGuard;

std::mutex g_connectionMutex;
std::shared_ptr<NetworkSession> g_currentSession;
std::shared_ptr<TcpSocket> g_pendingSocket;

// Every connection attempt gets a new id. Completions of an attempt that is
// no longer the current one (torn down since) change no flag.
std::atomic<uint64_t> g_lastConnectionId{0};
std::atomic<uint64_t> g_currentConnectionId{0};

std::atomic<TeardownObserver> g_teardownObserver{nullptr};

void Observe(const char* step) {
    if (TeardownObserver observer = g_teardownObserver.load()) observer(step);
}

bool IsCurrent(uint64_t connectionId) { return connectionId != 0 && connectionId == g_currentConnectionId.load(); }

std::shared_ptr<NetworkSession> CurrentSession() {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    return g_currentSession;
}

std::shared_ptr<TcpSocket> PendingSocket() {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    return g_pendingSocket;
}

void nw_ResetSocket(const std::shared_ptr<TcpSocket>& socket) {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    if (g_pendingSocket == socket) g_pendingSocket.reset();
}

void nw_ResetSession(const std::shared_ptr<NetworkSession>& session) {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    if (g_currentSession == session) g_currentSession.reset();
}

void MarkConnectFailedUnlessReconnecting() {
    if (!nw_GetConnectionState().reconnecting.load()) SetConnectFailed(true);
}

void nw_NetworkThreadMain() { IoContext().run(); }

void nw_OnSessionStarted(bool ok, const std::shared_ptr<NetworkSession>& session) {
    if (!IsCurrent(session->ConnectionId())) return;
    if (!ok) {
        nw_ResetSession(session);
        MarkConnectFailedUnlessReconnecting();
        return;
    }
    SetConnected(true);
    nw_GetConnectionState().sessionStartedPending.store(true);
}

void nw_OnConnect(const boost::system::error_code& error, const std::shared_ptr<TcpSocket>& socket,
                  uint64_t connectionId, const std::string& pin) {
    boost::system::error_code ignored;
    if (!IsCurrent(connectionId)) {
        // A connect of a torn-down attempt: close only its own socket.
        socket->close(ignored);
        nw_ResetSocket(socket);
        return;
    }
    nw_GetConnectionState().disconnecting.store(false);
    nw_ResetSocket(socket);
    if (error) {
        socket->close(ignored);
        MarkConnectFailedUnlessReconnecting();
        return;
    }
    socket->set_option(asio::socket_base::keep_alive(true), ignored);
    auto session = std::make_shared<NetworkSession>(std::move(*socket), nw_TlsClientContext(), pin, connectionId);
    {
        std::lock_guard<std::mutex> lock(g_connectionMutex);
        g_currentSession = session;
    }
    session->Start([session](bool ok) { nw_OnSessionStarted(ok, session); });
}

// Teardown steps shared by nw_Reconnect and nw_Disconnect: the network thread
// is joined before anything it might be using is closed.
void StopThreadThenClose() {
    IoContext().stop();
    Observe("stop-io-context");
    if (g_networkThread.joinable()) {
        g_networkThread.join();
        Observe("join-network-thread");
    }
    g_workGuard.reset();
    const std::shared_ptr<NetworkSession> session = CurrentSession();
    if (session) {
        session->Stop();
        nw_ResetSession(session);
        Observe("stop-session");
    }
    const std::shared_ptr<TcpSocket> socket = PendingSocket();
    if (socket) {
        boost::system::error_code ignored;
        socket->shutdown(TcpSocket::shutdown_both, ignored);
        socket->close(ignored);
        nw_ResetSocket(socket);
        Observe("close-pending-socket");
    }
}

void StartNetworkThreadIfNone() {
    if (g_networkThread.joinable()) return;
    g_workGuard.emplace(asio::make_work_guard(IoContext()));
    g_networkThread = std::thread(nw_NetworkThreadMain);
}
}  // namespace

void nw_OnConnectionLost(uint64_t connectionId) {
    ConnectionState& state = nw_GetConnectionState();
    if (state.disconnecting.load() || state.reconnecting.load()) return;
    if (!IsCurrent(connectionId)) return;
    {
        std::lock_guard<std::mutex> lock(g_connectionMutex);
        g_currentSession.reset();
    }
    if (!IsWorldStateReceived()) {
        SetConnectFailed(true);
        return;
    }
    state.reconnecting.store(true);
    state.reconnectAttempts.store(0);
    state.nextReconnectAtMs.store(nw_Now());
    state.statusClearPending.store(true);
}

void nw_ConnectToServer() {
    const ServerEndpoint endpoint = nw_GetServerEndpoint();
    const uint64_t connectionId = ++g_lastConnectionId;
    g_currentConnectionId.store(connectionId);

    // After nw_Disconnect the context is stopped; make it runnable again.
    if (!g_networkThread.joinable() && IoContext().stopped()) IoContext().restart();

    auto socket = std::make_shared<TcpSocket>(IoContext());
    {
        std::lock_guard<std::mutex> lock(g_connectionMutex);
        g_pendingSocket = socket;
    }

    asio::ip::tcp::resolver resolver(IoContext());
    boost::system::error_code resolveError;
    // Any address family, no flags: also a host with only loopback resolves.
    const auto addresses =
        resolver.resolve(endpoint.host, endpoint.port, asio::ip::resolver_base::flags(), resolveError);
    if (resolveError) {
        // Counts as a connect that failed.
        std::cerr << "[nw_ConnectToServer] Cannot resolve the server address \"" << endpoint.host << ":"
                  << endpoint.port << "\": " << resolveError.message() << std::endl;
        nw_GetConnectionState().disconnecting.store(false);
        nw_ResetSocket(socket);
        MarkConnectFailedUnlessReconnecting();
        return;
    }

    asio::async_connect(*socket, addresses,
                        [socket, connectionId, pin = endpoint.pin](const boost::system::error_code& error,
                                                                   const asio::ip::tcp::endpoint&) {
                            nw_OnConnect(error, socket, connectionId, pin);
                        });
    StartNetworkThreadIfNone();
}

void nw_Reconnect() {
    ConnectionState& state = nw_GetConnectionState();
    state.disconnecting.store(true);
    nw_StopLoginWait();
    state.autoLoginPending.store(false);

    StopThreadThenClose();

    ResetLoginState();
    Observe("reset-login-state");
    nw_DiscardIncomingMessages();
    state.sessionStartedPending.store(false);
    state.statusClearPending.store(false);
    Observe("discard-inbox");

    IoContext().restart();
    nw_ConnectToServer();
    Observe("connect");
}

void nw_Disconnect() {
    nw_GetConnectionState().disconnecting.store(true);
    StopThreadThenClose();
    g_currentConnectionId.store(0);
    nw_WipeSavedPassword();  // the process is ending: nothing will log in again
}

bool nw_PostToCurrentSession(NetworkMessage message) {
    const std::shared_ptr<NetworkSession> session = CurrentSession();
    if (!session || !session->IsReady()) return false;
    nw_PostSessionWrite(session, std::move(message));
    return true;
}

void nw_WaitForPendingWrites(int timeoutMs) {
    const std::shared_ptr<NetworkSession> session = CurrentSession();
    if (!session) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!session->WritesFinished() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool nw_HasSession() {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    return g_currentSession != nullptr && g_currentSession->IsReady();
}

bool nw_IsConnecting() {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    return g_pendingSocket != nullptr;
}

bool nw_HasNetworkThread() { return g_networkThread.joinable(); }

void nw_SetTeardownObserver(TeardownObserver observer) { g_teardownObserver.store(observer); }
