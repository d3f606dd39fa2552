/*
 * Brings a client session up against a test server and drives its message handling by hand.
 * Messages are handled only inside PumpMessagesUntil, so a state that depends on a received
 * message has to be awaited there, while a plain WaitUntil does for the session itself.
 */
#include "support/test_server_client.h"

#include "net/connection.h"
#include "net/handlers/dispatcher.h"
#include "net/requests_account.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/wait_until.h"

bool ConnectToTestServer(int timeoutMs) {
    if (!ConnectSessionToTestServer(timeoutMs)) return false;
    return PumpMessagesUntil([] { return IsConnected(); }, timeoutMs);
}

bool PumpMessagesUntil(const std::function<bool()>& condition, int timeoutMs) {
    return WaitUntil(
        [&] {
            // Messages are handled before the condition is tested, so even a timeout of 0 gives
            // one message step.
            nw_ProcessIncomingMessages();
            return condition();
        },
        timeoutMs);
}

bool LogInToServerAt(uint16_t port, const std::string& pin, const std::string& name, const std::string& password,
                     int timeoutMs) {
    ResetConnectionForTest();
    PointClientAt(port, pin);
    nw_ConnectToServer();
    if (!WaitUntil([] { return nw_HasSession(); }, timeoutMs)) return false;
    nw_Login(name, password);
    return PumpMessagesUntil([] { return GetScreenMode() == kScreenGame && IsWorldStateReceived(); }, timeoutMs);
}
