/*
 * Keeps the bubbles in one vector and, beside it, a table from speaker id to vector index, so a
 * lookup needs no search. The two must change together: adding a bubble writes its index, clearing
 * and expiring reset it. A lower bound on the expiries lets the expiry check return at once while
 * nothing is due. A pointer from a lookup holds only until bubbles are added or removed.
 */
#include "state/speech_bubbles.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {
constexpr uint32_t kNoBubble = std::numeric_limits<uint32_t>::max();
constexpr int64_t kNoExpiry = std::numeric_limits<int64_t>::max();

std::vector<SpeechBubble> g_bubbles;
// Each speaker id's place in g_bubbles, kNoBubble for none.
std::array<uint32_t, 0x10000> g_placeOf = [] {
    std::array<uint32_t, 0x10000> places{};
    places.fill(kNoBubble);
    return places;
}();
// No bubble expires before this; a line spoken again may leave it earlier
// than the true earliest, which only costs one look that removes nothing.
int64_t g_earliestExpiry = kNoExpiry;

SpeechBubble* Find(uint16_t speakerId) {
    const uint32_t place = g_placeOf[speakerId];
    return place == kNoBubble ? nullptr : &g_bubbles[place];
}
}  // namespace

const std::vector<SpeechBubble>& GetSpeechBubbles() { return g_bubbles; }

const SpeechBubble* FindSpeechBubble(uint16_t speakerId) { return Find(speakerId); }

void SetSpeechBubble(uint16_t speakerId, const std::string& text, int64_t expiryMs) {
    g_earliestExpiry = std::min(g_earliestExpiry, expiryMs);
    if (SpeechBubble* bubble = Find(speakerId)) {
        bubble->text = text;
        bubble->expiryMs = expiryMs;
        bubble->measure = BubbleTextMeasure{};
        return;
    }
    // Taken before the push, while the size is still the new bubble's index: with 3 bubbles
    // present the new one gets place 3.
    g_placeOf[speakerId] = static_cast<uint32_t>(g_bubbles.size());
    g_bubbles.push_back({speakerId, text, expiryMs, BubbleTextMeasure{}});
}

void SetSpeechBubbleMeasure(uint16_t speakerId, BubbleTextMeasure measure) {
    if (SpeechBubble* bubble = Find(speakerId)) bubble->measure = std::move(measure);
}

void ClearSpeechBubbles() {
    // Resets only the ids in use instead of all 65536 places, so it has to run before the vector
    // is emptied.
    for (const SpeechBubble& bubble : g_bubbles) g_placeOf[bubble.speakerId] = kNoBubble;
    g_bubbles.clear();
    g_earliestExpiry = kNoExpiry;
}

void ExpireSpeechBubbles(int64_t nowMs) {
    if (nowMs < g_earliestExpiry) return;
    std::erase_if(g_bubbles, [nowMs](const SpeechBubble& bubble) {
        if (bubble.expiryMs > nowMs) return false;
        g_placeOf[bubble.speakerId] = kNoBubble;
        return true;
    });
    // Removal moves later bubbles down, so the places are written anew: when the first of three
    // goes, the others move from 1 and 2 to 0 and 1. The bound becomes exact again.
    g_earliestExpiry = kNoExpiry;
    for (std::size_t i = 0; i < g_bubbles.size(); ++i) {
        g_placeOf[g_bubbles[i].speakerId] = static_cast<uint32_t>(i);
        g_earliestExpiry = std::min(g_earliestExpiry, g_bubbles[i].expiryMs);
    }
}
