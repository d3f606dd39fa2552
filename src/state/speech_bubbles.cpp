#include "state/speech_bubbles.h"

#include <utility>

namespace {
std::vector<SpeechBubble> g_bubbles;
}  // namespace

const std::vector<SpeechBubble>& GetSpeechBubbles() { return g_bubbles; }

void SetSpeechBubble(uint16_t speakerId, const std::string& text, int64_t expiryMs) {
    for (SpeechBubble& bubble : g_bubbles) {
        if (bubble.speakerId == speakerId) {
            bubble.text = text;
            bubble.expiryMs = expiryMs;
            bubble.measure = BubbleTextMeasure{};
            return;
        }
    }
    g_bubbles.push_back({speakerId, text, expiryMs, BubbleTextMeasure{}});
}

void SetSpeechBubbleMeasure(uint16_t speakerId, BubbleTextMeasure measure) {
    for (SpeechBubble& bubble : g_bubbles)
        if (bubble.speakerId == speakerId) bubble.measure = std::move(measure);
}

void ClearSpeechBubbles() { g_bubbles.clear(); }

void ExpireSpeechBubbles(int64_t nowMs) {
    std::erase_if(g_bubbles, [nowMs](const SpeechBubble& bubble) { return bubble.expiryMs <= nowMs; });
}
