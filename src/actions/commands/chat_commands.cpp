#include "actions/commands/chat_commands.h"

bool RunChatCommand(const std::string&, const std::string&) { return false; }
