// Cancelling a prompt: the kind's notice, then nothing pending any more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/prompts.h"
#include "state/pending_prompt.h"
#include "support/feedback_recorder.h"

TEST(CancelPrompt, ShowsTheNoticeOfThePromptKindAndResetsEverything) {
    struct Case {
        int32_t kind;
        bool noticeShown;
    };
    // Kinds 0 and 13 must cancel silently, while 1, 8, 9 and 10 must each show exactly one line;
    // the reset is checked for both groups.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{8, true}, Case{9, true}, Case{10, true}, Case{13, false}}) {
        // Built anew for each kind, so the line count covers one cancel only.
        const FeedbackRecorder recorder;
        // Row, amount, text and mode start away from their cleared values, so a field left
        // untouched fails.
        GetPendingPrompt() = PendingPrompt{c.kind, 4, 7, "pending"};
        SetTargetMode(12);
        CancelPrompt();
        EXPECT_EQ(recorder.ScreenLines().size(), c.noticeShown ? 1u : 0u) << "kind " << c.kind;
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
        EXPECT_EQ(GetPendingPrompt().kind, 0);
        EXPECT_EQ(GetPendingPrompt().row, 0);
        EXPECT_EQ(GetPendingPrompt().amount, 0);
        EXPECT_TRUE(GetPendingPrompt().text.empty());
    }
}
