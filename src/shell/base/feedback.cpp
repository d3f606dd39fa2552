/*
 * Forwards each message to a function in one shared table and drops it while that entry is null.
 * GetFeedbackOutput returns the table itself, so an entry written through the reference serves the
 * very next call.
 */
#include "shell/base/feedback.h"

namespace {
// Empty until start-up installs the game screen's delivery.
FeedbackOutput g_output = {};
}  // namespace

void ShowFeedback(const std::string& text, bool important, bool toChat) {
    if (g_output.showFeedback != nullptr) g_output.showFeedback(text, important, toChat);
}
void AddChatLine(const std::string& text, int kind) {
    if (g_output.addChatLine != nullptr) g_output.addChatLine(text, kind);
}
void ShowGameMessage(uint8_t code) {
    if (g_output.showGameMessage != nullptr) g_output.showGameMessage(code);
}
void ShowClientNotice(int32_t id) {
    if (g_output.showClientNotice != nullptr) g_output.showClientNotice(id);
}

FeedbackOutput& GetFeedbackOutput() { return g_output; }
