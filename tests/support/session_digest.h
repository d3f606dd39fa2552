#pragma once
// The game session's state as one text, for tests that compare two states
// whole: what a session reset empties, and everything else the server's
// messages write. Times taken from the real clock (the step scroll's end,
// speech bubble expiries) are left out, so two runs of the same messages
// give the same text.
#include <string>

// The records the session reset empties, and the open flag and place of
// each window it resets.
std::string SessionRecordsDigest();
// Those and the records the next world update rewrites: the player's
// status, the visible cells, the effect slots and the step scroll.
std::string GameStateDigest();
