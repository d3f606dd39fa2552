// Speech and whispers. Main thread only; each returns true when its request
// was handed on.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint64_t kWhisperGapMs = 3000;

// An empty text sends nothing and leaves the request throttle alone.
bool nw_SendChat(const std::string& text);
// Its own 3 s interval instead of the request throttle; a refused whisper
// shows "You must wait to whisper again." and its text is lost.
bool nw_SendWhisper(uint16_t targetId, std::string text);
