#pragma once
// The answer to the pending prompt: the chat line typed while a question
// waits. Amount questions take one whole number of at least 1 with only
// white space after it, amounts above the caps are cut down, and a wrong
// answer, or one whose row no longer holds the item asked about (a deposit
// away from the banker too), cancels the prompt with its notice. The bank
// and container copies change only when the request went out; the server's
// two questions wait until their answer went out. Main thread only.
#include <string>

// True when the pending kind takes answers (1 to 8 and 10 to 12); the trade
// question (9) never does.
bool PromptTakesAnswers(int32_t kind);
// Answers the pending prompt with the typed line; lowered is the same line
// through ToLower.
void AnswerPrompt(const std::string& line, const std::string& lowered);
