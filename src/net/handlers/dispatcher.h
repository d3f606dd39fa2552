// Hands every message received since the last frame to the handler of its
// type, then runs the connection timers. Main thread, once per frame.
#pragma once

#include <cstdint>

#include "net/network_message.h"

// The frame's step: every message and connection event received since the
// last frame in arrival order, then the connection timers. True when any was
// handled.
bool nw_ProcessIncomingMessages();

// One message to its handler. Types without a handler (client request codes,
// codes without a message) are dropped silently; a message whose fields do
// not fit its body is dropped whole, with one line on the standard error
// stream naming the handler and the codec's error. False when the message
// was dropped.
bool nw_DispatchMessage(NetworkMessage& message);
// True for the server message types the dispatcher hands to a handler.
bool nw_HasMessageHandler(uint16_t type);
