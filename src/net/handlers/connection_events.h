// The main thread's side of the connection: network events carried out,
// the per-frame timers and logout.
#pragma once

#include <cstdint>

// First step of every dispatcher run.
void nw_ApplyConnectionEvents();
// Last step of every dispatcher run: automatic login, reconnect back-off,
// login time-out, server clock and the time-sync request.
void nw_RunConnectionTimers();

// A connection was lost after the messages handled before this call:
// nothing when it was torn down or is being replaced by the reconnect loop;
// before the first world update only the failure box; in play the reconnect
// loop starts.
void nw_JudgeConnectionLoss(uint64_t connectionId);

// Shows the status line a connection event left for the login screen, once.
void nw_ShowPendingStatusLine();

// Ends the reconnect loop: back to the login screen with its failure box.
void nw_GiveUpReconnecting();
// The player logs out from the menu bar. The teardown that follows waits at
// most this long for the logout request to be written.
inline constexpr uint64_t kLogoutWriteWaitMs = 1000;
void nw_Logout();
