// The main thread's side of the connection: network events carried out,
// the login, version and log-off answers, the per-frame timers and logout.
#pragma once

#include "net/network_message.h"

// First step of every dispatcher run.
void nw_ApplyConnectionEvents();
// Last step of every dispatcher run: automatic login, reconnect back-off,
// login time-out, server clock and the time-sync request.
void nw_RunConnectionTimers();

void nw_HandleVersionCheckResult(NetworkMessage& message);  // 108
void nw_HandleLoginResult(NetworkMessage& message);         // 109
void nw_HandleLoggedOff(NetworkMessage& message);           // 110

// Ends the reconnect loop: back to the login screen with its failure box.
void nw_GiveUpReconnecting();
// The player logs out from the menu bar.
void nw_Logout();
