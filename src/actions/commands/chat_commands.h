#pragma once
// The slash commands of the chat line: the exact commands (matched on the
// whole lowered line, exact_commands.h) and then the prefix commands (on its
// start, in the order of prefix_command_table.h), each with what it sends or
// changes. Main thread only.
#include <string>

// True when the line was a command and has been carried out (even when its
// argument was refused); lowered is the line through ToLower.
bool RunChatCommand(const std::string& line, const std::string& lowered);

// What the commands call beyond the request builders: the skills, and the
// hotkey report, which lives with the log files above the player actions
// (empty, and so no report written, until start-up installs it:
// shell/installed_services.h); tests put recorders in place.
struct ChatCommandSeams {
    void (*useSkill)(int skillId);
    bool (*writeHotkeysReport)();
};
ChatCommandSeams& GetChatCommandSeams();
