#pragma once
// The client's side of the tests that talk to the loopback test server with
// the frame's message step: a session brought up and its started event
// handled, and the message step run until a condition holds.
#include <functional>

#include "support/loopback_session.h"

// Connects to the running test server (ConnectSessionToTestServer) and runs
// the message step until the session-started event is handled, at most
// timeoutMs in all. False when the time ran out.
bool ConnectToTestServer(int timeoutMs = 5000);

// Runs the frame's message step (nw_ProcessIncomingMessages) until the
// condition holds, at most timeoutMs; false when the time ran out.
bool PumpMessagesUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
