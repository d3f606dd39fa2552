#pragma once
// Hands every message received since the last frame to its handler, then runs
// the connection timers.
void nw_ProcessIncomingMessages();
