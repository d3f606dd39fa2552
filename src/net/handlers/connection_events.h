// The main thread's side of the connection: network events carried out,
// the per-frame timers and logout.
#pragma once

// First step of every dispatcher run.
void nw_ApplyConnectionEvents();
// Last step of every dispatcher run: automatic login, reconnect back-off,
// login time-out, server clock and the time-sync request.
void nw_RunConnectionTimers();

// Shows the status line a connection event left for the login screen, once.
void nw_ShowPendingStatusLine();

// Ends the reconnect loop: back to the login screen with its failure box.
void nw_GiveUpReconnecting();
// The player logs out from the menu bar.
void nw_Logout();
