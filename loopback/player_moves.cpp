/*
 * Turns a movement request into a new view origin and a chat request into a speech message. Each
 * handler pops fields from its own copy, so the caller's request stays unread, and a CodecError
 * from a short body becomes a plain refusal. Moves end in PlaceOrigin, which alone writes the
 * player.
 */
#include "loopback/player_moves.h"

#include <algorithm>

#include "net/message_type.h"

namespace {
constexpr int kPlayerOffset = 13;

struct Delta {
    int row;
    int col;
};
// Step codes 1 to 8 in the client's numbering.
constexpr Delta kSteps[9] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Clamps as int before narrowing, so a step from row 0 to -1 gives 0 and not 65535. False also
// when the clamped origin is the present one.
bool PlaceOrigin(ServerPlayer& player, int row, int col) {
    const auto newRow = static_cast<uint16_t>(std::clamp(row, 0, kLastViewOrigin));
    const auto newCol = static_cast<uint16_t>(std::clamp(col, 0, kLastViewOrigin));
    if (newRow == player.row && newCol == player.col) return false;
    player.row = newRow;
    player.col = newCol;
    return true;
}
}  // namespace

bool MoveServerPlayer(const NetworkMessage& request, ServerPlayer& player) {
    NetworkMessage body = request;
    try {
        if (request.type == ActionRequest) {
            const uint8_t code = body.PopU8();
            if (code < 1 || code > 8) return false;
            return PlaceOrigin(player, player.row + kSteps[code].row, player.col + kSteps[code].col);
        }
        if (request.type == WalkToRequest) {
            // The column comes before the row in this body.
            const uint16_t toCol = body.PopU16();
            const uint16_t toRow = body.PopU16();
            // Target row 100 gives origin row 87; a target row of 5 gives -8, which is clamped to
            // 0.
            return PlaceOrigin(player, toRow - kPlayerOffset, toCol - kPlayerOffset);
        }
    } catch (const CodecError&) {
    }
    return false;
}

NetworkMessage SampleSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    NetworkMessage speech(MsgSpeech);
    speech.PushU16(speakerId);
    speech.PushU8(speakerKind);
    speech.PushString(text);
    return speech;
}

std::optional<NetworkMessage> EchoChatAsSpeech(const NetworkMessage& request) {
    if (request.type != ChatRequest) return std::nullopt;
    NetworkMessage body = request;
    try {
        return SampleSpeech(kSamplePlayerId, 1, body.PopString());
    } catch (const CodecError&) {
        return std::nullopt;
    }
}
