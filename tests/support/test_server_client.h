#pragma once
// The client's side of the tests that talk to the loopback test server with
// the frame's message step: a session brought up and its started event
// handled, and the message step run until a condition holds.
#include <cstdint>
#include <functional>
#include <string>

#include "support/loopback_session.h"

// Connects to the running test server (ConnectSessionToTestServer) and runs
// the message step until the session-started event is handled, at most
// timeoutMs in all. False when the time ran out.
bool ConnectToTestServer(int timeoutMs = 5000);

// Runs the frame's message step (nw_ProcessIncomingMessages) until the
// condition holds, at most timeoutMs; false when the time ran out.
bool PumpMessagesUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The connection's state put back to its start, the client pointed at the
// server on 127.0.0.1 at the port with its pin, connected and logged in with
// the account; true once the game screen shows the first world update, at
// most timeoutMs for each of the two waits.
bool LogInToServerAt(uint16_t port, const std::string& pin, const std::string& name, const std::string& password,
                     int timeoutMs);
