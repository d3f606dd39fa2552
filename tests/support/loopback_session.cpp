/*
 * Hands the client its server address and pin through environment variables, set before the
 * connect call, then waits for the session on both ends.
 */
#include "support/loopback_session.h"

#include <cstdlib>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "support/wait_until.h"

void PointClientAt(uint16_t port, const std::string& pin) {
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PORT", std::to_string(port).c_str(), 1);
    setenv("DREVIN_SERVER_PIN", pin.c_str(), 1);
}

bool ConnectSessionToTestServer(int timeoutMs) {
    PointClientAt(TestServerPort(), TestServerPin());
    nw_ConnectToServer();
    if (!WaitUntil([] { return nw_HasSession(); }, timeoutMs)) return false;
    // This wait gets the full timeoutMs again, so the call can take twice that.
    return WaitForTestServerHandshakes(1, timeoutMs);
}
