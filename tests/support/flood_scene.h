#pragma once
// A server's flood as the tests and the benchmark play it: a creature on the
// screen says numbered 4 KiB lines, and the login that puts the player
// beside it.
#include <chrono>
#include <cstdint>
#include <sys/types.h>
#include <vector>

#include "net/network_message.h"

inline constexpr uint16_t kFloodSpeaker = 61;
inline constexpr std::size_t kFloodLineBytes = 4096;

// Line n of the flood: speech of kFloodLineBytes of text from kFloodSpeaker,
// its number written first.
NetworkMessage FloodLine(uint64_t n);
// The answers to a login for the scene of PrepareGameScene: accepted, and a
// world update with kFloodSpeaker standing on the screen; nothing else is
// answered.
std::vector<NetworkMessage> AnswerFloodSceneLogin(const NetworkMessage& request);

struct FloodMemory {
    uint64_t before = 0;  // resident bytes just before the flood
    uint64_t peak = 0;    // the most read during it
    uint64_t lines = 0;   // the lines the server wrote
    bool ended = false;   // the flood ended within its time and the wait after
};
// Floods the test server's newest connection with FloodLine for the time,
// reading the resident memory of the process (the client) before it and all
// through it; waits at most laterMs past the time for the flood's end.
FloodMemory FloodAndWatchMemory(pid_t pid, std::chrono::milliseconds time, int laterMs);
