#include "support/connection_test_state.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "net/connection.h"
#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/requests.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"

void UseTestClock(uint64_t startMs) {
    g_testNowMs.store(startMs);
    nw_GetConnectionSeams().now = [] { return g_testNowMs.load(); };
}

void AdvanceTestClock(uint64_t ms) { g_testNowMs.fetch_add(ms); }

void ResetConnectionForTest() {
    nw_Disconnect();
    ConnectionState& state = nw_GetConnectionState();
    state.loginPending = false;
    state.autoLoginPending = false;
    state.reconnecting = false;
    state.disconnecting = false;
    state.loginSentAtMs = 0;
    state.reconnectAttempts = 0;
    state.nextReconnectAtMs = 0;
    nw_GetSavedCredentials() = SavedCredentials{};
    nw_StatusLineText().clear();
    nw_ResetActionTimers();
    nw_DiscardIncomingMessages();
    ResetLoginState();
    SetScreenMode(0);
    SetWorldStateReceived(false);
}

NetworkMessage ByteMessage(uint16_t type, uint8_t value) {
    NetworkMessage message(type);
    message.PushU8(value);
    return message;
}

uint16_t DeadLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t size = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}
