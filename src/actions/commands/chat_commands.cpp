/*
 * Tries the whole-line commands before the prefix rows, so that "/lockpicking" starts its skill
 * and is not taken by the "/lock" row with "picking" as its argument.
 */
#include "actions/commands/chat_commands.h"

#include "actions/commands/exact_commands.h"
#include "actions/commands/prefix_command_table.h"
#include "actions/use_skill.h"

namespace {
ChatCommandSeams g_seams{.useSkill = UseSkill, .writeHotkeysReport = nullptr};
}  // namespace

ChatCommandSeams& GetChatCommandSeams() { return g_seams; }

bool RunChatCommand(const std::string& line, const std::string& lowered) {
    if (RunExactCommand(lowered)) return true;
    const PrefixCommand* row = FindPrefixCommand(lowered);
    if (row == nullptr) return false;
    // The argument is a view into line, so line must stay unchanged while the row runs.
    row->run(*row, PrefixArgument(*row, line));
    return true;
}
