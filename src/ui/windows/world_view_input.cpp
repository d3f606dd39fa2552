#include "ui/windows/world_view_input.h"

#include "actions/chat_line.h"
#include "actions/hotkey_bindings.h"
#include "actions/movement.h"
#include "actions/prompts.h"
#include "net/requests.h"
#include "net/requests_speech.h"
#include "platform/key_codes.h"
#include "shell/base/feedback.h"
#include "shell/base/key_state.h"
#include "state/chat_line_active.h"
#include "state/game_options.h"
#include "state/pending_prompt.h"
#include "state/walk_timers.h"
#include "ui/windows/world_view_picking.h"
#include "ui/windows/world_view_walking.h"
#include "ui/windows/world_view_window.h"
#include "world/chat_input_line.h"
#include "world/utf8_text.h"

namespace {
WorldViewSeams g_seams{ProcessChatLine, nw_SendChat};

// Keypad 1 to 4 and 6 to 9: the keys that walk with keypad control on.
bool IsKeypadDirectionKey(int32_t key) {
    return key >= kKeyNumpad0 + 1 && key <= kKeyNumpad9 && key != kKeyNumpad0 + 5;
}

bool AnyKeypadDirectionHeld() {
    for (int32_t key = kKeyNumpad0 + 1; key <= kKeyNumpad9; ++key) {
        if (IsKeypadDirectionKey(key) && IsKeyDown(key)) return true;
    }
    return false;
}

// Enter: the line goes to the chat line processor when it is a command or a
// prompt waits (even empty), else it is spoken; it is cleared then. A line
// typed while the player's requests cannot reach the server (the connection
// lost, the client logging in again) is neither run nor cleared: it stays,
// open for typing, with the notice, so that Enter sends it once the client
// is back, and a question waiting for its answer keeps waiting.
void SendChatInputLine() {
    ChatInputLine& line = GetChatInputLine();
    const std::string text = ToUtf8String(line.text);
    if (!text.empty() && !nw_CanSendPlayerRequests()) {
        ShowFeedback(kChatLineNotSentText, false, true);
        return;
    }
    SetChatLineActive(false);
    line.text.clear();
    line.caret = 0;
    RestartChatCaretBlink();
    if ((!text.empty() && text[0] == '/') || GetPendingPrompt().kind != kPromptNone) {
        g_seams.processChatLine(text);
    } else if (!text.empty()) {
        g_seams.sendChat(text);
    }
}
}  // namespace

WorldViewSeams& GetWorldViewSeams() { return g_seams; }

void WorldViewKeyPressed(int32_t key) {
    if (KeypadMove(key)) return;
    if (DispatchHotkey(key, GetGameOptions().hotkeys != 0, IsChatLineActive(), IsPromptPending())) return;
    if (key == kKeyEscape) {
        SetTargetMode(kNoTargetMode);
        CancelPrompt();
        ChatInputLine& line = GetChatInputLine();
        if (!line.text.isEmpty()) {
            line.text.clear();
            line.caret = 0;
            RestartChatCaretBlink();
        }
        SetChatLineActive(false);
        return;
    }
    if (!ChatLineTakesInput()) {
        // In hotkey mode Enter only opens the line for typing.
        if (key == kKeyEnter) {
            SetChatLineActive(true);
            RestartChatCaretBlink();
        }
        return;
    }
    if (key == kKeyEnter) {
        SendChatInputLine();
        return;
    }
    ApplyChatEditingKey(key);
}

void WorldViewTextEntered(uint32_t codePoint) {
    if (!ChatLineTakesInput()) return;
    // Keypad walking sends the digits as text too; they type nothing.
    const bool walkingDigit = codePoint >= '1' && codePoint <= '9' && codePoint != '5';
    if (GetGameOptions().keypadControl != 0 && walkingDigit && AnyKeypadDirectionHeld()) return;
    InsertChatCodePoint(codePoint);
}

bool WorldViewLeftPressed(ViewPoint point) {
    if (IsOnChatInputLine(point)) {
        // The press neither opens nor closes the line for typing; the text
        // starts 2 units into the line.
        PlaceChatCaretAt(point.x - (GetWorldViewWindowRect().x + kWorldViewChatLine.left) - 2);
        return true;
    }
    if (!IsInGameArea(point)) return false;
    StartMouseWalkHold();
    const ViewPoint local = InGameArea(point);
    if (GetTargetMode() != kNoTargetMode) {
        EndMouseWalkHold();
        PickCreatureAt(local, false);
    } else if (IsAltDown()) {
        EndMouseWalkHold();
        PickCreatureAt(local, true);
    } else {
        MouseWalk(local, IsControlDown());
    }
    return true;
}

void WorldViewRightPressed(ViewPoint point) {
    if (!IsInGameArea(point)) return;
    EndMouseWalkHold();
    PickCreatureAt(InGameArea(point), true);
}

void WorldViewButtonReleased() { EndMouseWalkHold(); }
