#pragma once
// The deadlines of the request gates (the request builders keep them), a
// record of the game session.
#include <cstdint>

// NowMs deadlines that gate requests; all 0 after a session reset.
struct ActionTimers {
    uint64_t nextAction = 0;   // 250 ms action cooldown
    uint64_t nextRequest = 0;  // 10 ms request throttle
    uint64_t nextHelp = 0;     // 120 s help interval
    uint64_t nextWhisper = 0;  // 3 s whisper interval
};
ActionTimers& nw_GetActionTimers();
// Called by the session reset.
void nw_ResetActionTimers();
