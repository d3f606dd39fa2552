#include "actions/chat_line.h"

#include "actions/action_feedback.h"
#include "actions/chat_parsers.h"
#include "actions/commands/chat_commands.h"
#include "actions/hotkey_bindings.h"
#include "actions/prompt_answers.h"
#include "net/requests_speech.h"
#include "shell/base/text_case.h"
#include "state/pending_prompt.h"

namespace {
ChatLineSeams g_seams{nw_SendChat};

void BindKey(const std::string& line) {
    switch (ParseBindCommand(line)) {
        case 1:
        case 2:  // not sent: the binder said so
            return;
        case 0:
            SayToPlayer("Failed to bind hotkey: \"" + line + "\"");
            SayToPlayer("Syntax: /bind <hotkey> <command>");
            return;
        default:
            SayToPlayer("Unknown result binding hotkey.");
            return;
    }
}
}  // namespace

ChatLineSeams& GetChatLineSeams() { return g_seams; }

void ShowCreatureSyntax() { SayToPlayer("Creature syntax: '/creature <creature-id> [amount]'"); }

void ShowPetswapSyntax() {
    SayToPlayer("Petswap syntax: '/petswap <pet-slot> <new-pet-slot>': '/petswap 1 2'");
    SayToPlayer("Range from 1 to 7.");
}

void ProcessChatLine(const std::string& line) {
    if (line.empty()) return;  // a pending prompt stays pending
    // Commands match on the lowered copy; arguments come from the typed line
    // at the same offsets, since lowering keeps every length.
    const std::string lowered = ToLower(line);
    if (RunChatCommand(line, lowered)) return;
    if (ViewStartsWith(lowered, "/bind ")) {
        BindKey(line);
        return;
    }
    if (PromptTakesAnswers(GetPendingPrompt().kind)) {
        AnswerPrompt(line, lowered);
        return;
    }
    g_seams.sendChat(line);
}
