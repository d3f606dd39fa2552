#pragma once
// The slash commands matched on the whole lowered line: the rows of
// exact_command_table and the commands with effects of their own (the debug
// listing, the hotkey report, the reload texts, the house chest and clear,
// "/get", "/map", "/path" and "/names"). While the player is a ghost the
// skill commands, "/get" and "/insult" are not recognised at all.
#include <string_view>

// True when the lowered line was an exact command and has been carried out.
bool RunExactCommand(std::string_view lowered);
