#pragma once
#include <string>
// Text-log kinds: 0 speech, 1 system, 2 alert.
inline constexpr int kTextLogSpeech = 0;
inline constexpr int kTextLogSystem = 1;
inline constexpr int kTextLogAlert = 2;
void ShowFeedback(const std::string& text, bool important, bool toChat);
void AddChatLine(const std::string& text, int kind);
