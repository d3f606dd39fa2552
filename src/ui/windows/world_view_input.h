#pragma once
// What the world view window does with the player's input beyond its frame:
// typing and editing in the chat input line, Enter and Escape, the keys for
// keypad walking and key bindings, and presses on the chat line and on the
// game area (walk, pick a creature, complete a target mode). Pointer
// positions are in UI units of the game view. Main thread only.
#include <cstdint>
#include <string>

#include "net/requests.h"
#include "platform/view_mapping.h"

// A key press that no window hotkey took. Enter on a line that cannot go
// out now (nw_CanSendPlayerRequests false) keeps the line, open for typing,
// and shows kChatLineNotSentText.
void WorldViewKeyPressed(int32_t keyCode);
// One typed code point.
void WorldViewTextEntered(uint32_t codePoint);
// A left press: on the chat input line it moves the caret, on the game area
// it walks, picks or completes the pending target mode. True when it was on
// one of the two.
bool WorldViewLeftPressed(ViewPoint point);
// A right press on the game area picks the creature under it (forced).
void WorldViewRightPressed(ViewPoint point);
// Any button's release ends a held walk.
void WorldViewButtonReleased();

// Where a finished chat line goes; tests put recorders in place.
struct WorldViewSeams {
    void (*processChatLine)(const std::string& line);
    bool (*sendChat)(const std::string& text);
};
WorldViewSeams& GetWorldViewSeams();
