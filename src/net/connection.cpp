#include "net/connection.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/name_resolution.h"
#include "net/server_endpoint.h"
#include "net/session.h"
#include "platform/kept_for_life.h"
#include "state/login_screen_state.h"

namespace asio = boost::asio;

namespace {
asio::io_context& IoContext() {
    static auto& context = KeptForLife<asio::io_context>();
    return context;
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

// The nw_Now time until which a teardown waits for the requests already
// handed to the session to be written (the logout); 0 when none waits.
// Main thread only.
uint64_t g_reconnectAfterWritesBy = 0;

void Observe(const char* step) { nw_GetConnectionSeams().teardownStep(step); }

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

void ReportConnectFailed(uint64_t connectionId) { nw_PushConnectionEvent(InboxEntryKind::ConnectFailed, connectionId); }

void nw_NetworkThreadMain() { IoContext().run(); }

void nw_OnSessionStarted(bool ok, const std::shared_ptr<NetworkSession>& session) {
    if (!IsCurrent(session->ConnectionId())) return;
    if (!ok) {
        nw_ResetSession(session);
        ReportConnectFailed(session->ConnectionId());
        return;
    }
    nw_PushConnectionEvent(InboxEntryKind::SessionStarted, session->ConnectionId());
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
    nw_ResetSocket(socket);
    if (error) {
        socket->close(ignored);
        ReportConnectFailed(connectionId);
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

void nw_OnResolved(const boost::system::error_code& error, const ResolvedAddresses& addresses,
                   const std::shared_ptr<TcpSocket>& socket, uint64_t connectionId, const ServerEndpoint& endpoint) {
    if (!IsCurrent(connectionId)) {
        // A lookup of a torn-down attempt: nothing of it goes on.
        nw_ResetSocket(socket);
        return;
    }
    if (error) {
        // Counts as a connect that failed.
        std::cerr << "[nw_ConnectToServer] Cannot resolve the server address \"" << endpoint.host << ":"
                  << endpoint.port << "\": " << error.message() << std::endl;
        nw_ResetSocket(socket);
        ReportConnectFailed(connectionId);
        return;
    }
    asio::async_connect(*socket, addresses,
                        [socket, connectionId, pin = endpoint.pin](const boost::system::error_code& connectError,
                                                                   const asio::ip::tcp::endpoint&) {
                            nw_OnConnect(connectError, socket, connectionId, pin);
                        });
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
    if (!IsCurrent(connectionId)) return;
    {
        std::lock_guard<std::mutex> lock(g_connectionMutex);
        g_currentSession.reset();
    }
    // What the loss means (a teardown's own, in play or not, reconnecting or
    // not) is decided by the main thread once it has handled every message
    // received before it.
    nw_PushConnectionEvent(InboxEntryKind::ConnectionLost, connectionId);
}

bool nw_IsCurrentConnection(uint64_t connectionId) { return IsCurrent(connectionId); }

void nw_ConnectToServer() {
    // A teardown before this one is over: the losses it caused were thrown
    // away with the inbox or belong to an attempt that is no longer current.
    nw_GetConnectionState().disconnecting = false;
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
    // The name is looked up away from the frame loop; the connect follows on
    // the network thread.
    nw_ResolveInBackground(IoContext(), endpoint.host, endpoint.port,
                           [socket, connectionId, endpoint](const boost::system::error_code& error,
                                                            const ResolvedAddresses& addresses) {
                               nw_OnResolved(error, addresses, socket, connectionId, endpoint);
                           });
    StartNetworkThreadIfNone();
}

void nw_Reconnect() {
    g_reconnectAfterWritesBy = 0;
    ConnectionState& state = nw_GetConnectionState();
    state.disconnecting = true;
    nw_StopLoginWait();
    state.autoLoginPending = false;

    StopThreadThenClose();

    ResetLoginState();
    Observe("reset-login-state");
    nw_DiscardIncomingMessages();
    Observe("discard-inbox");

    IoContext().restart();
    nw_ConnectToServer();
    Observe("connect");
}

void nw_Disconnect() {
    g_reconnectAfterWritesBy = 0;
    nw_GetConnectionState().disconnecting = true;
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

void nw_ReconnectAfterPendingWrites(uint64_t timeoutMs) {
    // 0 means no teardown waits, so the deadline is never 0.
    g_reconnectAfterWritesBy = std::max<uint64_t>(1, nw_Now() + timeoutMs);
}

void nw_RunPendingReconnect() {
    if (g_reconnectAfterWritesBy == 0) return;
    const std::shared_ptr<NetworkSession> session = CurrentSession();
    if (session && !session->WritesFinished() && nw_Now() < g_reconnectAfterWritesBy) return;
    nw_Reconnect();
}

bool nw_IsReconnectPending() { return g_reconnectAfterWritesBy != 0; }

bool nw_HasSession() {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    return g_currentSession != nullptr && g_currentSession->IsReady();
}

bool nw_IsConnecting() {
    std::lock_guard<std::mutex> lock(g_connectionMutex);
    return g_pendingSocket != nullptr;
}

bool nw_HasNetworkThread() { return g_networkThread.joinable(); }

