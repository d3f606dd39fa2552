// The main thread's side of the connection: the network thread's events
// carried out in the order they arrived among the messages, and the
// per-frame timers.
#pragma once

#include <cstdint>

#include "net/inbox.h"

// One event of the inbox. The network thread reports a start or a failure
// only of the current attempt, and both come before any message of theirs;
// a loss may follow a teardown in the same batch and is judged against the
// current attempt.
void nw_ApplyConnectionEvent(InboxEntryKind kind, uint64_t connectionId);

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

// Back to the login screen, the session reset: a setting changed since the
// last save is saved first, through the game screen's calls (the save lives
// in the top floor, and start-up installs it there).
void nw_LeaveGameForLoginScreen();
// Ends the reconnect loop: back to the login screen with its failure box.
void nw_GiveUpReconnecting();
