#include "support/test_server_client.h"

#include "net/handlers/dispatcher.h"
#include "state/login_screen_state.h"
#include "support/wait_until.h"

bool ConnectToTestServer(int timeoutMs) {
    if (!ConnectSessionToTestServer(timeoutMs)) return false;
    return PumpMessagesUntil([] { return IsConnected(); }, timeoutMs);
}

bool PumpMessagesUntil(const std::function<bool()>& condition, int timeoutMs) {
    return WaitUntil(
        [&] {
            nw_ProcessIncomingMessages();
            return condition();
        },
        timeoutMs);
}
