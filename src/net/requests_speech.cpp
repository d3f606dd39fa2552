/*
 * Hands speech to the shared text request and holds whispers to an interval of their own, kept in
 * the connection's action timers.
 */
#include "net/requests_speech.h"

#include "net/connection_state.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "shell/base/feedback.h"

bool nw_SendChat(const std::string& text) {
    if (text.empty()) return false;
    return nw_SendTextRequest(ChatRequest, text);
}

bool nw_SendWhisper(uint16_t targetId, std::string text) {
    ActionTimers& timers = nw_GetActionTimers();
    const uint64_t now = nw_Now();
    // The bound itself is still refused: after a whisper at 10000, the next can go at 13001.
    if (now <= timers.nextWhisper) {
        ShowFeedback("You must wait to whisper again.", false, false);
        return false;
    }
    // Set before sending, so a whisper that nw_SendMessage fails to hand on still starts the wait.
    timers.nextWhisper = now + kWhisperGapMs;
    NetworkMessage message(WhisperRequest);
    message.PushU16(targetId);
    message.PushString(text);
    return nw_SendMessage(std::move(message));
}
