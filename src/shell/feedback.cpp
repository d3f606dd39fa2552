#include "shell/feedback.h"
void ShowFeedback(const std::string&, bool, bool) {}
void AddChatLine(const std::string&, int) {}
