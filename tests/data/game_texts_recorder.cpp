/*
 * Stands in for the outside services of game messages by pointing the four sinks at functions that
 * append to two shared lists. A feedback call goes into both: its name among the calls, its text
 * and flags in the feedback. Starting empties the lists, while stopping leaves them readable.
 */
#include "game_texts_recorder.h"

#include "shell/game_message_sinks.h"

namespace {
std::vector<std::string> g_calls;
std::vector<FeedbackLine> g_feedback;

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

std::vector<std::string>& RecordedCalls() { return g_calls; }
std::vector<FeedbackLine>& RecordedFeedback() { return g_feedback; }

void StartRecordingGameTexts() {
    g_calls.clear();
    g_feedback.clear();
    GetGameTextSinks() = GameTextSinks{RecordFeedback, RecordSound, RecordClear, RecordAction};
}

void StopRecordingGameTexts() { ResetGameTextSinks(); }
