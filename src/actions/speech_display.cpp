#include "actions/speech_display.h"

#include "data/creature_names.h"
#include "net/name_queries.h"
#include "shell/base/clock.h"
#include "shell/feedback.h"
#include "state/game_state.h"

namespace {
constexpr uint8_t kPlayerSpeaker = 1;
constexpr int64_t kBubbleShownMs = 8000;

std::vector<SpeechBubble> g_bubbles;

std::string SpokenLine(uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    if (speakerKind != kPlayerSpeaker) return "(" + CreatureName(speakerKind) + "): " + text;
    const ObjectKey key = MakeObjectKey(speakerId, VisibleObjectKey(speakerId));
    if (const std::string* name = KnownObjectName(key)) return "(" + *name + "): " + text;
    // The line goes out without a name while the server is asked for it.
    nw_AskObjectName(key);
    return text;
}

void ShowBubble(uint16_t speakerId, const std::string& text) {
    const int64_t expiry = static_cast<int64_t>(NowMs()) + kBubbleShownMs;
    for (SpeechBubble& bubble : g_bubbles) {
        if (bubble.speakerId == speakerId) {
            bubble.text = text;
            bubble.expiryMs = expiry;
            return;
        }
    }
    g_bubbles.push_back({speakerId, text, expiry});
}
}  // namespace

const std::vector<SpeechBubble>& GetSpeechBubbles() { return g_bubbles; }
void ClearSpeechBubbles() { g_bubbles.clear(); }

void ExpireSpeechBubbles(int64_t nowMs) {
    std::erase_if(g_bubbles, [nowMs](const SpeechBubble& bubble) { return bubble.expiryMs <= nowMs; });
}

void ShowSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    AddChatLine(SpokenLine(speakerId, speakerKind, text), kTextLogSpeech);
    ShowBubble(speakerId, text);
}

uint64_t VisibleObjectKey(uint16_t creatureId) {
    const VisibleCellTable& cells = GetVisibleCells();
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        if (cells.creatureId[cell] == creatureId) return cells.creatureKey[cell];
    }
    return 0;
}

ObjectKey MakeObjectKey(uint16_t creatureId, uint64_t creatureKey) { return ObjectKey{creatureId, creatureKey}; }
