#include "support/test_server_client.h"

#include <cstdlib>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/dispatcher.h"
#include "shell/login/login_state.h"
#include "support/wait_until.h"

void PointClientAt(uint16_t port, const std::string& pin) {
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PORT", std::to_string(port).c_str(), 1);
    setenv("DREVIN_SERVER_PIN", pin.c_str(), 1);
}

bool ConnectToTestServer(int timeoutMs) {
    PointClientAt(TestServerPort(), TestServerPin());
    nw_ConnectToServer();
    if (!WaitUntil([] { return IsConnected() && nw_HasSession(); }, timeoutMs)) return false;
    if (!WaitForTestServerHandshakes(1, timeoutMs)) return false;
    nw_ProcessIncomingMessages();  // the session-started event
    return true;
}

bool PumpMessagesUntil(const std::function<bool()>& condition, int timeoutMs) {
    return WaitUntil(
        [&] {
            nw_ProcessIncomingMessages();
            return condition();
        },
        timeoutMs);
}
