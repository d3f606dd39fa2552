// Lines spoken by other players and creatures: into the text log with the
// speaker's name in front, and into a speech bubble over the speaker for 8 s
// (state/speech_bubbles.h keeps the bubbles for the renderer). Main thread
// only.
#pragma once

#include <cstdint>
#include <string>

// Kind 1 is a player, named from the object-name cache (asked for once while
// unknown, the text then shown alone); any other kind is a creature species.
void ShowSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text);
