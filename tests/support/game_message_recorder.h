#pragma once
// Records the outside calls of ShowGameMessage and ShowClientNotice, in order:
// while the recorder lives, the game-message seams and the feedback output's
// ShowFeedback point at it (put back through SeamGuard when it ends). One
// recorder at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/base/feedback.h"
#include "shell/game_messages.h"
#include "support/seam_guard.h"

struct RecordedFeedback {
    std::string text;
    bool important = false;
    bool toChat = false;
    bool operator==(const RecordedFeedback&) const = default;
};

class GameMessageRecorder {
public:
    // Empties the records and points every seam at them.
    GameMessageRecorder();

    // Every call as one line: "feedback", "sound 201", "clear 0", "action 16 1".
    std::vector<std::string>& Calls() const;
    // The feedback calls with their texts and flags.
    std::vector<RecordedFeedback>& Feedback() const;
    void Clear() const;

private:
    SeamGuard<GameMessageSeams> guard_;
    SeamGuard<FeedbackOutput> output_;
};
