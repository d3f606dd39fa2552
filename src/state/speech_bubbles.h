#pragma once
// The speech bubbles over the speakers: written by the speech display, drawn
// by the renderer, which expires them at the start of each frame of the game
// area. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct SpeechBubble {
    uint16_t speakerId = 0;  // the creature id of the speaker in the visible cells
    std::string text;        // the spoken text alone, without the name
    int64_t expiryMs = 0;    // NowMs time
};

// In order of first speech, at most one per speaker.
const std::vector<SpeechBubble>& GetSpeechBubbles();
// The speaker's bubble takes the text and the expiry; a speaker without one
// gets a new bubble at the end.
void SetSpeechBubble(uint16_t speakerId, const std::string& text, int64_t expiryMs);
void ClearSpeechBubbles();
// Removes every bubble whose expiry has been reached (expiryMs <= nowMs); the
// others keep their order.
void ExpireSpeechBubbles(int64_t nowMs);
