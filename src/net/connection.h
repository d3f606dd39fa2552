// The connection to the game server as a whole: the network thread, connect,
// the teardowns and the hand-over of requests to the live session.
#pragma once

#include "net/network_message.h"

// Starts one connection attempt: resolves the server's name on the calling
// thread, starts the connect and, when none is running, the network thread.
void nw_ConnectToServer();
// Full teardown (I/O context stopped and network thread joined first, then
// the session stopped and a pending socket closed, the login screen reset
// and the inbox discarded), then a new connection.
void nw_Reconnect();
// The teardown of the shutdown list: no reset, no new connection.
void nw_Disconnect();

// Hands the message to the network thread for the current session. False,
// with the message dropped, when no session exists or its handshake and pin
// check have not finished yet.
bool nw_PostToCurrentSession(NetworkMessage message);
// Waits, at most timeoutMs, until every request handed to the current
// session has been written, so that a teardown right after a request (the
// logout) does not drop it.
void nw_WaitForPendingWrites(int timeoutMs);
// True when a session is up: handshake finished and pin matched.
bool nw_HasSession();
// True while a TCP connect is in progress.
bool nw_IsConnecting();
// True when a network thread exists (running or finished, not yet joined).
bool nw_HasNetworkThread();

// A handshake the server does not finish within this time fails like any
// other handshake failure, so a silent server cannot hold the client at
// "connecting" for ever. Tests shorten it.
inline constexpr int kHandshakeTimeoutMs = 15000;
void nw_SetHandshakeTimeoutMs(int timeoutMs);

// Tests watch the order of the teardown steps through this observer.
using TeardownObserver = void (*)(const char* step);
void nw_SetTeardownObserver(TeardownObserver observer);
