#include "shell/feedback.h"

#include "shell/base/clock.h"
#include "shell/base/feedback.h"
#include "shell/logs/chat_log.h"
#include "state/game_options.h"
#include "ui/text_log.h"
#include "world/message_lines.h"

namespace {
constexpr uint64_t kFeedbackLineMs = 10000;
FeedbackSeams g_seams = {PushMessageLine, AddTextLogLine};
}  // namespace

void DeliverFeedback(const std::string& given, bool important, bool toChat) {
    const std::string text = given;
    if (GetGameOptions().onScreenFeedback || important) {
        // An empty text still takes a (blank) line on screen.
        uint64_t expiry = NowMs() + kFeedbackLineMs;
        g_seams.pushMessageLine(text, important, true, expiry);
    }
    if (toChat) DeliverChatLine(text, important ? kTextLogAlert : kTextLogSystem);
}

void DeliverChatLine(const std::string& given, int kind) {
    const std::string text = given;
    if (text.empty()) return;
    LogChatLine(text);  // the file queue receives the line before the window
    g_seams.addTextLogLine(text, kind);
}

FeedbackSeams& GetFeedbackSeams() { return g_seams; }
