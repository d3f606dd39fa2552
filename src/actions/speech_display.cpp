/*
 * Puts one spoken text in two places: the chat log, with the speaker's name in front when it is
 * known, and the speaker's bubble, with the bare text.
 */
#include "actions/speech_display.h"

#include "data/creature_names.h"
#include "net/name_queries.h"
#include "shell/base/clock.h"
#include "shell/base/feedback.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"

namespace {
constexpr uint8_t kPlayerSpeaker = 1;
constexpr int64_t kBubbleShownMs = 8000;

std::string SpokenLine(uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    // Any kind other than 1 is named from the kind alone, with no question to the server.
    if (speakerKind != kPlayerSpeaker) return "(" + CreatureName(speakerKind) + "): " + text;
    const ObjectKey key = MakeObjectKey(speakerId, VisibleObjectKey(speakerId));
    if (const std::string* name = KnownObjectName(key)) return "(" + *name + "): " + text;
    // The line goes out without a name while the server is asked for it.
    nw_AskObjectName(key);
    return text;
}
}  // namespace

void ShowSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    AddChatLine(SpokenLine(speakerId, speakerKind, text), kTextLogSpeech);
    // The bubble takes an end time, not a duration: speech at 10000 ms passes 18000.
    SetSpeechBubble(speakerId, text, static_cast<int64_t>(NowMs()) + kBubbleShownMs);
}
