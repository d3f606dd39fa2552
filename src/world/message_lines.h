#pragma once
// The eight on-screen message lines of the world view, filled by ShowFeedback.
// Line 7 is the newest and is drawn lowest; the renderer's overlay pass
// empties a line whose expiry has passed and draws the rest.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kMessageLineCount = 8;

struct MessageLine {
    std::string text;
    uint8_t shown = 0;        // the line holds a message; lines with 0 are skipped
    uint8_t highlighted = 0;  // drawn in red instead of white
    uint64_t expiryMs = 0;    // NowMs time after which the line is emptied; 0 never
};

using MessageLines = std::array<MessageLine, kMessageLineCount>;
MessageLines& GetMessageLines();

// Every line moves up by one, the oldest dropping out; the new line becomes
// line 7. An empty text is pushed like any other.
void PushMessageLine(const std::string& text, bool highlighted, bool shown, uint64_t expiryMs);
