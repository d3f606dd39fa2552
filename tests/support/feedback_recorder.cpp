#include "support/feedback_recorder.h"

namespace {
std::vector<RecordedScreenLine> g_screen;
std::vector<RecordedLogLine> g_log;

void RecordScreenLine(const std::string& text, bool highlighted, bool shown, uint64_t expiryMs) {
    g_screen.push_back({text, highlighted, shown, expiryMs});
}
void RecordLogLine(const std::string& text, int kind) { g_log.push_back({text, kind}); }
}  // namespace

FeedbackRecorder::FeedbackRecorder() : guard_(GetFeedbackSeams()) {
    Clear();
    GetFeedbackSeams() = {RecordScreenLine, RecordLogLine};
}

std::vector<RecordedScreenLine>& FeedbackRecorder::ScreenLines() const { return g_screen; }
std::vector<RecordedLogLine>& FeedbackRecorder::LogLines() const { return g_log; }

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
}
