#pragma once
// The staff parameter commands: one or two numbers read from the argument
// and sent in the game-master command request with the command's code. The
// client checks no rights: the server decides who may use them.
#include <string_view>

struct PrefixCommand;

// A refused argument, or a number that does not fit the request's unsigned
// 16-bit fields, shows the row's syntax text and sends nothing.
void RunStaffCommand(const PrefixCommand& row, std::string_view argument);
