// The game screen's delivery of ShowGameMessage (shell/base/feedback.h): the
// game events the server reports by code, with the few client-side effects
// some codes carry.
#pragma once

#include <cstdint>

// Shows the text of a game-event code through ShowFeedback and carries out
// its side effects. Codes 0 and above 176 do nothing.
void DeliverGameMessage(uint8_t code);

// What it calls outward besides the feedback output: the sound effects, the
// container list and the action request by default; tests swap entries
// through SeamGuard.
struct GameMessageSeams {
    void (*playSound)(int32_t soundId);
    void (*clearPickupContents)(bool keepTitle);
    bool (*sendAction)(uint8_t code, bool forced);
};
GameMessageSeams& GetGameMessageSeams();
