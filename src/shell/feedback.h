#pragma once
// The game screen's delivery of ShowFeedback and AddChatLine
// (shell/base/feedback.h): the on-screen message lines, the text log and the
// chat-log file queue.
#include <cstdint>
#include <string>

// ShowFeedback: the text is copied first, since a caller may pass a text that
// the on-screen lines or the text log own, which the push may change.
void DeliverFeedback(const std::string& text, bool important, bool toChat);
// AddChatLine: the file queue receives the line before the window.
void DeliverChatLine(const std::string& text, int kind);

// Where the two functions deliver: the on-screen message lines and the text
// log window by default; tests swap entries through SeamGuard.
struct FeedbackSeams {
    void (*pushMessageLine)(const std::string& text, bool highlighted, bool shown, uint64_t expiryMs);
    void (*addTextLogLine)(const std::string& text, int kind);
};
FeedbackSeams& GetFeedbackSeams();
