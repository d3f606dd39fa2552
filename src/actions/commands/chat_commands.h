#pragma once
// The slash commands of the chat line: the exact commands (matched on the
// whole lowered line) and then the prefix commands (on its start), each with
// what it sends or changes.
//
// The command tables are not built yet: no line is recognised as a command,
// so every line goes on to the prompt answer or is spoken as typed.
#include <string>

// True when the line was a command and has been carried out (even when its
// argument was refused); lowered is the line through ToLower.
bool RunChatCommand(const std::string& line, const std::string& lowered);
