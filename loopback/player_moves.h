// How the development server answers the player walking and talking: a step
// or a walk-to moves the player at once (the answer is a new world update),
// and a chat line comes back as the player's own speech.
#pragma once

#include <cstdint>
#include <optional>

#include "net/network_message.h"

// The player's view origin on the server; the player stands 13 cells further
// on both axes.
struct ServerPlayer {
    uint16_t row = 0;
    uint16_t col = 0;
};

// The highest view origin row or column: 3000 cells less the 13 on each side
// of the player and one, so that a whole screen fits on the map.
inline constexpr int kLastViewOrigin = 2986;

// The player's creature id in the sample world updates.
inline constexpr uint16_t kSamplePlayerId = 1;

// A step request (action codes 1 to 8) moves the origin one cell, a walk-to
// puts the player on its target cell; the origin stays within 0 to
// kLastViewOrigin. False, the player unmoved, for any other request and for
// a body too short.
bool MoveServerPlayer(const NetworkMessage& request, ServerPlayer& player);

// The speech message {u16 speaker id, u8 speaker kind, text}.
NetworkMessage SampleSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text);
// A chat request's text as the player's own speech; none for another request
// or a malformed body.
std::optional<NetworkMessage> EchoChatAsSpeech(const NetworkMessage& request);
