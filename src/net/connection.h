// The connection to the game server as a whole: the network thread, connect,
// the teardowns and the hand-over of requests to the live session.
#pragma once

#include <cstdint>

#include "net/network_message.h"

// Starts one connection attempt and returns at once: the server's name is
// resolved on a thread of its own, the connect follows on the network
// thread, which is started when none is running (or both on the calling
// thread, as far as they can go at once, when the connection seams say so).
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
// The logout's teardown: the requests already handed to the session are
// written first, without holding the frame loop. nw_RunPendingReconnect,
// called every frame, runs nw_Reconnect once they are written or timeoutMs
// have passed; an earlier teardown takes its place.
void nw_ReconnectAfterPendingWrites(uint64_t timeoutMs);
void nw_RunPendingReconnect();
bool nw_IsReconnectPending();
// True when the id is that of the connection attempt now under way.
bool nw_IsCurrentConnection(uint64_t connectionId);
// True when a session is up: handshake finished and pin matched.
bool nw_HasSession();
// True while a TCP connect is in progress.
bool nw_IsConnecting();
// True when a network thread exists (running or finished, not yet joined).
bool nw_HasNetworkThread();

