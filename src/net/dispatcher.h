// Hands every message received since the last frame to the handler of its
// type, then runs the connection timers. Main thread, once per frame.
#pragma once

#include "net/network_message.h"

void nw_ProcessIncomingMessages();

// One message to its handler. Types without a handler (client request codes,
// codes without a message, server messages handled elsewhere later) are
// dropped; a message too short for its fields is dropped whole. False when
// the message was dropped.
bool nw_DispatchMessage(NetworkMessage& message);
