#pragma once
// Records what ShowFeedback and AddChatLine show: while the recorder lives,
// the feedback output points at it (put back through SeamGuard when it ends).
// A line goes on screen and into the text log as the game screen puts it
// there; notices go through their real texts. One recorder at a time; use it
// as a fixture member or in a test body.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/base/feedback.h"
#include "support/seam_guard.h"

struct RecordedScreenLine {
    std::string text;
    bool highlighted = false;
};
struct RecordedLogLine {
    std::string text;
    int kind = 0;
};

class FeedbackRecorder {
public:
    // Empties the records and points the output at them.
    FeedbackRecorder();

    std::vector<RecordedScreenLine>& ScreenLines() const;
    std::vector<RecordedLogLine>& LogLines() const;
    // The texts alone, in order.
    std::vector<std::string> ScreenTexts() const;
    std::vector<std::string> LogTexts() const;
    // The game-event codes asked for, in order.
    std::vector<uint8_t>& GameMessages() const;
    void Clear() const;

private:
    SeamGuard<FeedbackOutput> guard_;
};
