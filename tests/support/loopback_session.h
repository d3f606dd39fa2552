#pragma once
// The client's session with the loopback test server
// (loopback/tls_test_server.h): where the client connects, and the session
// brought up, without a frame's message step.
#include <cstdint>
#include <string>

// Points the client at 127.0.0.1:port with the given pin (through the
// environment variables the server endpoint reads).
void PointClientAt(uint16_t port, const std::string& pin);

// Points the client at the running test server, connects, and waits at most
// timeoutMs until the session is up and the server has seen the handshake.
// False when the time ran out.
bool ConnectSessionToTestServer(int timeoutMs = 5000);
