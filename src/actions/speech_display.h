// Lines spoken by other players and creatures: into the text log with the
// speaker's name in front, and into a speech bubble over the speaker for 8 s.
// The bubbles are kept here for the renderer, which expires them at the start
// of each frame of the game area. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/object_names.h"

struct SpeechBubble {
    uint16_t speakerId = 0;  // the creature id of the speaker in the visible cells
    std::string text;        // the spoken text alone, without the name
    int64_t expiryMs = 0;    // NowMs time
};

// In order of first speech, at most one per speaker.
const std::vector<SpeechBubble>& GetSpeechBubbles();
void ClearSpeechBubbles();
// Removes every bubble whose expiry has been reached (expiryMs <= nowMs); the
// others keep their order.
void ExpireSpeechBubbles(int64_t nowMs);

// Kind 1 is a player, named from the object-name cache (asked for once while
// unknown, the text then shown alone); any other kind is a creature species.
void ShowSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text);

// The creature key of the first screen cell 0 to 251 showing the creature id,
// 0 when none does.
uint64_t VisibleObjectKey(uint16_t creatureId);
ObjectKey MakeObjectKey(uint16_t creatureId, uint64_t creatureKey);
