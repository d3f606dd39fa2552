#pragma once
// Records the outside calls of game messages and client notices, in order.
#include <string>
#include <vector>

struct FeedbackLine {
    std::string text;
    bool important;
    bool toChat;
    bool operator==(const FeedbackLine&) const = default;
};

// Every call as one line: "feedback", "sound 201", "clear 0", "action 16 1".
std::vector<std::string>& RecordedCalls();
std::vector<FeedbackLine>& RecordedFeedback();
// Points the sinks at the recorder and empties the records.
void StartRecordingGameTexts();
void StopRecordingGameTexts();
