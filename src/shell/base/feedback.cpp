#include "shell/base/feedback.h"

namespace {
void NoFeedback(const std::string&, bool, bool) {}
void NoChatLine(const std::string&, int) {}
void NoGameMessage(uint8_t) {}
void NoNotice(int32_t) {}

FeedbackOutput g_output = {
    .showFeedback = NoFeedback,
    .addChatLine = NoChatLine,
    .showGameMessage = NoGameMessage,
    .showClientNotice = NoNotice,
};
}  // namespace

void ShowFeedback(const std::string& text, bool important, bool toChat) {
    g_output.showFeedback(text, important, toChat);
}
void AddChatLine(const std::string& text, int kind) { g_output.addChatLine(text, kind); }
void ShowGameMessage(uint8_t code) { g_output.showGameMessage(code); }
void ShowClientNotice(int32_t id) { g_output.showClientNotice(id); }

FeedbackOutput& GetFeedbackOutput() { return g_output; }
