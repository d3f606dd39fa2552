#pragma once
// Records what ShowFeedback and AddChatLine deliver: while the recorder lives,
// the feedback seams point at it (put back through SeamGuard when it ends).
// One recorder at a time; use it as a fixture member or in a test body.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/feedback.h"
#include "support/seam_guard.h"

struct RecordedScreenLine {
    std::string text;
    bool highlighted = false;
    bool shown = false;
    uint64_t expiryMs = 0;
};
struct RecordedLogLine {
    std::string text;
    int kind = 0;
};

class FeedbackRecorder {
public:
    // Empties the records and points both seams at them.
    FeedbackRecorder();

    std::vector<RecordedScreenLine>& ScreenLines() const;
    std::vector<RecordedLogLine>& LogLines() const;
    // The texts alone, in order.
    std::vector<std::string> ScreenTexts() const;
    std::vector<std::string> LogTexts() const;
    void Clear() const;

private:
    SeamGuard<FeedbackSeams> guard_;
};
