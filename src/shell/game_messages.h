// Shows the game events the server reports by code and the client's own
// numbered notices, with the few client-side effects some codes carry.
#pragma once

#include <cstdint>
#include <string>

// Shows the text of a game-event code through ShowFeedback and carries out
// its side effects. Codes 0 and above 176 do nothing.
void ShowGameMessage(uint8_t code);

// Shows the notice through ShowFeedback with its own flags; an id without a
// notice shows nothing.
void ShowClientNotice(int32_t id);

// What the two call outward: the feedback output, the sound effects, the
// container list and the action request by default; tests swap entries
// through SeamGuard.
struct GameMessageSeams {
    void (*showFeedback)(const std::string& text, bool important, bool toChat);
    void (*playSound)(int32_t soundId);
    void (*clearPickupContents)(bool keepTitle);
    bool (*sendAction)(uint8_t code, bool forced);
};
GameMessageSeams& GetGameMessageSeams();
