#pragma once
// The one path by which the game screen tells the player something.
#include <cstdint>
#include <string>

// Text-log kinds: 0 speech, 1 system, 2 alert.
inline constexpr int kTextLogSpeech = 0;
inline constexpr int kTextLogSystem = 1;
inline constexpr int kTextLogAlert = 2;

// On screen for 10 s when on-screen feedback is on or the message is
// important (then in red); into the text log (alert or system) when toChat.
// The text is copied first: a caller may pass a text that the on-screen lines
// or the text log own, which the push may change.
void ShowFeedback(const std::string& text, bool important, bool toChat);

// One text-log line, queued first for the chat-log file when logging applies;
// an empty text is ignored.
void AddChatLine(const std::string& text, int kind);

// Where the two functions deliver: the on-screen message lines and the text
// log window by default; tests swap entries through SeamGuard.
struct FeedbackSeams {
    void (*pushMessageLine)(const std::string& text, bool highlighted, bool shown, uint64_t expiryMs);
    void (*addTextLogLine)(const std::string& text, int kind);
};
FeedbackSeams& GetFeedbackSeams();
