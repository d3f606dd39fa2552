#pragma once
// The client's side of the tests that talk to the loopback test server
// (loopback/tls_test_server.h): where the client connects, and a session
// brought up against the running server.
#include <cstdint>
#include <functional>
#include <string>

// Points the client at 127.0.0.1:port with the given pin (through the
// environment variables the server endpoint reads).
void PointClientAt(uint16_t port, const std::string& pin);

// Points the client at the running test server, connects, and waits at most
// timeoutMs until the session is up, the server has seen the handshake and a
// frame has handled the session-started event. False when the time ran out.
bool ConnectToTestServer(int timeoutMs = 5000);

// Runs the frame's message step (nw_ProcessIncomingMessages) until the
// condition holds, at most timeoutMs; false when the time ran out.
bool PumpMessagesUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
