#include "net/handlers/text_messages.h"

#include "net/handlers/handler_seams.h"
#include "net/server_text.h"
#include "shell/base/feedback.h"
#include "shell/base/text_case.h"

namespace {
// Speaker ids from here up never speak in the text log.
constexpr uint16_t kFirstSilentSpeaker = 50000;
// Played for help requests and news, even while the window has no focus.
constexpr int32_t kAttentionSound = 200;
}  // namespace

void nw_HandleGameEvent(NetworkMessage& message) { ShowGameMessage(message.PopU8()); }

void nw_HandleSpeech(NetworkMessage& message) {
    const std::string text = PopServerText(message);
    const uint8_t speakerKind = message.PopU8();
    const uint16_t speakerId = message.PopU16();
    if (text.empty()) return;
    if (speakerId == 0) {
        ShowFeedback(text, false, true);  // the server itself speaks: a system line
        return;
    }
    if (speakerId >= kFirstSilentSpeaker) return;
    GetMessageHandlerSeams().showSpeech(speakerId, speakerKind, text);
}

void nw_HandleSystemMessage(NetworkMessage& message) {
    const std::string text = PopServerText(message);
    if (text.empty()) return;
    ShowFeedback(text, true, true);
    const std::string lower = ToLower(text);
    if (lower.starts_with("help request: ") || lower.starts_with("new: ")) {
        GetMessageHandlerSeams().playSoundById(kAttentionSound);
    }
}
