/*
 * Trims a text command's argument, checks its byte length, and then either sends it through the
 * row's own function or stores it as a whisper that waits for a click on a player.
 */
#include "actions/commands/text_commands.h"

#include <utility>

#include "actions/chat_parsers.h"
#include "actions/commands/prefix_command_table.h"
#include "shell/base/feedback.h"
#include "state/pending_prompt.h"

namespace {
constexpr std::size_t kWhisperLimit = 100;

void ShowOnScreen(const char* text) { ShowFeedback(text, false, false); }
}  // namespace

void RunTextCommand(const PrefixCommand& row, std::string_view argument) {
    const TextRule& rule = row.text;
    std::string text = TrimSpaces(argument);
    // The limit is exclusive and the minimum below inclusive: with 1 and 100, a text of 1 to 99
    // bytes goes out.
    if (text.size() >= rule.limit) {
        if (rule.tooLongNotice != 0) ShowClientNotice(rule.tooLongNotice);
        return;
    }
    // A text that is too short is dropped without a notice.
    if (text.size() < rule.minBytes) return;
    if (rule.targetMode != 0) SetTargetMode(rule.targetMode);
    rule.send(std::move(text));
}

void RunWhisperCommand(const PrefixCommand&, std::string_view argument) {
    std::string text = TrimSpaces(argument);
    if (text.empty()) {
        ShowOnScreen("Message cannot be empty");
        return;
    }
    if (text.size() >= kWhisperLimit) {
        ShowOnScreen("Message too long");
        return;
    }
    GetPendingPrompt().text = std::move(text);
    SetTargetMode(kWhisperTargetMode);
    ShowOnScreen("Click a player to send the whisper to.");
}
