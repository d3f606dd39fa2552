#include "state/speech_bubbles.h"

namespace {
std::vector<SpeechBubble> g_bubbles;
}  // namespace

const std::vector<SpeechBubble>& GetSpeechBubbles() { return g_bubbles; }

void SetSpeechBubble(uint16_t speakerId, const std::string& text, int64_t expiryMs) {
    for (SpeechBubble& bubble : g_bubbles) {
        if (bubble.speakerId == speakerId) {
            bubble.text = text;
            bubble.expiryMs = expiryMs;
            bubble.textWidth = BubbleTextWidth{};
            return;
        }
    }
    g_bubbles.push_back({speakerId, text, expiryMs, BubbleTextWidth{}});
}

void SetSpeechBubbleTextWidth(uint16_t speakerId, const BubbleTextWidth& width) {
    for (SpeechBubble& bubble : g_bubbles)
        if (bubble.speakerId == speakerId) bubble.textWidth = width;
}

void ClearSpeechBubbles() { g_bubbles.clear(); }

void ExpireSpeechBubbles(int64_t nowMs) {
    std::erase_if(g_bubbles, [nowMs](const SpeechBubble& bubble) { return bubble.expiryMs <= nowMs; });
}
