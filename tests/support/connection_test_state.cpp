/*
 * Gives tests a clock that moves only when told to, and clears connection, login and screen state
 * between them.
 */
#include "support/connection_test_state.h"

#include <cstdlib>

#include "net/connection.h"
#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/requests.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"

// The installed function reads the shared atomic at each call, so after a start of 1000 and an
// advance of 500 it returns 1500.
void UseTestClock(uint64_t startMs) {
    g_testNowMs.store(startMs);
    nw_GetConnectionSeams().now = [] { return g_testNowMs.load(); };
}

void AdvanceTestClock(uint64_t ms) { g_testNowMs.fetch_add(ms); }

void ResetConnectionForTest() {
    nw_Disconnect();
    nw_ResetConnectionState();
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
