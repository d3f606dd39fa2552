/*
 * Collects feedback in lists shared by the whole test process, since the hooks are free functions
 * that know no recorder object. The constructor lets guard_ take hold of the output before it
 * installs the hooks. Accessors return the lists themselves, so a test may edit them, and a second
 * recorder would empty the first one's records.
 */
#include "support/feedback_recorder.h"

#include "data/client_notices.h"
#include "state/game_options.h"

namespace {
std::vector<RecordedScreenLine> g_screen;
std::vector<RecordedLogLine> g_log;
std::vector<uint8_t> g_gameMessages;

void RecordChatLine(const std::string& text, int kind) {
    if (!text.empty()) g_log.push_back({text, kind});
}
// As the game screen shows it: on screen when on-screen feedback is on or the
// line is important, into the text log when asked.
void RecordFeedback(const std::string& text, bool important, bool toChat) {
    // With on-screen feedback off, an unimportant line skips the screen but is still logged as
    // kTextLogSystem when toChat is set; an important one is recorded on screen regardless and
    // logged as kTextLogAlert.
    if (GetGameOptions().onScreenFeedback || important) g_screen.push_back({text, important});
    if (toChat) RecordChatLine(text, important ? kTextLogAlert : kTextLogSystem);
}
void RecordGameMessage(uint8_t code) { g_gameMessages.push_back(code); }
}  // namespace

FeedbackRecorder::FeedbackRecorder() : guard_(GetFeedbackOutput()) {
    Clear();
    // Assigns the whole struct, so a member not named here takes its default instead of keeping
    // its earlier value.
    GetFeedbackOutput() = {
        .showFeedback = RecordFeedback,
        .addChatLine = RecordChatLine,
        .showGameMessage = RecordGameMessage,
        .showClientNotice = DeliverClientNotice,
    };
}

std::vector<RecordedScreenLine>& FeedbackRecorder::ScreenLines() const { return g_screen; }
std::vector<RecordedLogLine>& FeedbackRecorder::LogLines() const { return g_log; }
std::vector<uint8_t>& FeedbackRecorder::GameMessages() const { return g_gameMessages; }

std::vector<std::string> FeedbackRecorder::ScreenTexts() const {
    std::vector<std::string> texts;
    for (const RecordedScreenLine& line : g_screen) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> FeedbackRecorder::LogTexts() const {
    std::vector<std::string> texts;
    for (const RecordedLogLine& line : g_log) texts.push_back(line.text);
    return texts;
}

void FeedbackRecorder::Clear() const {
    g_screen.clear();
    g_log.clear();
    g_gameMessages.clear();
}
