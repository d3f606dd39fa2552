#pragma once
// The chat line processor: what one line typed in the chat line (or run by
// a key binding) means. In this order: an empty line does nothing; a slash
// command is carried out; a "/bind " line binds a key; a pending question
// takes the line as its answer; anything else is spoken as typed. Main
// thread only; it keeps no state between lines.
#include <string>

void ProcessChatLine(const std::string& line);

// The syntax texts of the "/creature" and "/petswap" commands.
void ShowCreatureSyntax();
void ShowPetswapSyntax();

// Where the processor speaks; tests put a recorder in place.
struct ChatLineSeams {
    bool (*sendChat)(const std::string& text);
};
ChatLineSeams& GetChatLineSeams();
