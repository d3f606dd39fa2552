#pragma once
// The one path by which the game screen tells the player something, callable
// from every part of the client. The on-screen message lines, the text log and
// the chat-log file live above most of their callers, so these are thin calls
// through one table that start-up fills with the game screen's own delivery
// (shell/installed_services.h: start-up stops when an entry is left empty;
// until then a call through an empty entry does nothing); tests put recorders
// in place.
#include <cstdint>
#include <string>

// Text-log kinds: 0 speech, 1 system, 2 alert.
inline constexpr int kTextLogSpeech = 0;
inline constexpr int kTextLogSystem = 1;
inline constexpr int kTextLogAlert = 2;

// On screen for 10 s when on-screen feedback is on or the message is
// important (then in red); into the text log (alert or system) when toChat.
void ShowFeedback(const std::string& text, bool important, bool toChat);

// One text-log line, queued first for the chat-log file when logging applies;
// an empty text is ignored.
void AddChatLine(const std::string& text, int kind);

// Shows the text of a game-event code and carries out its side effects.
// Codes 0 and above 176 do nothing.
void ShowGameMessage(uint8_t code);

// Shows the notice with its own flags; an id without a notice shows nothing.
void ShowClientNotice(int32_t id);

struct FeedbackOutput {
    void (*showFeedback)(const std::string& text, bool important, bool toChat);
    void (*addChatLine)(const std::string& text, int kind);
    void (*showGameMessage)(uint8_t code);
    void (*showClientNotice)(int32_t id);
};
FeedbackOutput& GetFeedbackOutput();
