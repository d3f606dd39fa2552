#pragma once
// The slash commands that are matched on the whole lowered line and only
// name a number: the target modes that wait for a click, the action codes
// sent at once, and the skills they start. Commands with more to do than a
// number are in exact_commands.cpp.
#include <cstdint>
#include <string_view>

enum class ExactCommandKind : uint8_t {
    TargetModeCommand,  // value = the target mode; nothing is sent until the click
    ActionCommand,      // value = the action code, sent forced
    SkillCommand,       // value = the skill id (999 the miscellaneous crafts)
};

struct ExactCommand {
    const char* command;
    ExactCommandKind kind;
    int32_t value;
    int32_t notice = 0;           // a client notice shown once the code is sent; 0 none
    bool cancelsPrompt = false;   // then CancelPrompt
    bool notWhileGhost = false;   // a ghost's line goes on as if there were no such command
    const char* prompt = nullptr; // shown on screen only when the target mode starts
};

// The row whose command equals the lowered line, or null.
const ExactCommand* FindExactCommand(std::string_view lowered);
