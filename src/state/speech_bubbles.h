#pragma once
// The speech bubbles over the speakers: written by the speech display, drawn
// by the renderer, which expires them at the start of each frame of the game
// area. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

// A part of a bubble's text drawn on its own: `bytes` bytes from byte
// `start`, with its origin (x, y) units from the text's origin.
struct BubbleTextPiece {
    uint32_t start = 0;
    uint32_t bytes = 0;
    float x = 0;
    float y = 0;
    friend bool operator==(const BubbleTextPiece&, const BubbleTextPiece&) = default;
};

// The width of a bubble's text as the bubble font lays it out, and the parts
// of it the game area can show, kept with the bubble so that the renderer
// measures a text once, not in every frame it shows; it holds for the font
// and size it was measured in.
struct BubbleTextMeasure {
    bool measured = false;
    uint8_t font = 0;
    unsigned size = 0;
    float width = 0;
    std::vector<BubbleTextPiece> pieces;
};

struct SpeechBubble {
    uint16_t speakerId = 0;  // the creature id of the speaker in the visible cells
    std::string text;        // the spoken text alone, without the name
    int64_t expiryMs = 0;    // NowMs time
    BubbleTextMeasure measure;  // forgotten whenever the text is set
};

// In order of first speech, at most one per speaker.
const std::vector<SpeechBubble>& GetSpeechBubbles();
// The speaker's bubble, found without a walk over the others (a server may
// keep one for every speaker id); nullptr when the speaker has none.
const SpeechBubble* FindSpeechBubble(uint16_t speakerId);
// The speaker's bubble takes the text and the expiry; a speaker without one
// gets a new bubble at the end.
void SetSpeechBubble(uint16_t speakerId, const std::string& text, int64_t expiryMs);
// The measure of the speaker's bubble text; nothing without a bubble.
void SetSpeechBubbleMeasure(uint16_t speakerId, BubbleTextMeasure measure);
void ClearSpeechBubbles();
// Removes every bubble whose expiry has been reached (expiryMs <= nowMs); the
// others keep their order. The bubbles are looked over only once the
// earliest expiry has been reached, not at every frame.
void ExpireSpeechBubbles(int64_t nowMs);
