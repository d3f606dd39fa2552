/*
 * Logs the outside calls as short text lines in one list shared by all hooks, which is what
 * preserves their order across kinds. Feedback goes into a second list as well, with its text and
 * flags.
 */
#include "support/game_message_recorder.h"

namespace {
std::vector<std::string> g_calls;
std::vector<RecordedFeedback> g_feedback;

void RecordFeedback(const std::string& text, bool important, bool toChat) {
    g_calls.push_back("feedback");
    g_feedback.push_back({text, important, toChat});
}
void RecordSound(int32_t id) { g_calls.push_back("sound " + std::to_string(id)); }
void RecordClear(bool keepTitle) { g_calls.push_back(std::string("clear ") + (keepTitle ? "1" : "0")); }
bool RecordAction(uint8_t code, bool forced) {
    g_calls.push_back("action " + std::to_string(code) + (forced ? " 1" : " 0"));
    return true;
}
}  // namespace

GameMessageRecorder::GameMessageRecorder() : guard_(GetGameMessageSeams()), output_(GetFeedbackOutput()) {
    Clear();
    // Filled by position, so the recorders must stand in the order of the struct's members.
    GetGameMessageSeams() = {RecordSound, RecordClear, RecordAction};
    // Only this hook is replaced; the output's other members keep working as they were.
    GetFeedbackOutput().showFeedback = RecordFeedback;
}

std::vector<std::string>& GameMessageRecorder::Calls() const { return g_calls; }
std::vector<RecordedFeedback>& GameMessageRecorder::Feedback() const { return g_feedback; }

void GameMessageRecorder::Clear() const {
    g_calls.clear();
    g_feedback.clear();
}
