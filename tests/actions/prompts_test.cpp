// Cancelling a prompt: the kind's notice, then nothing pending any more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/prompts.h"
#include "shell/game_message_sinks.h"

namespace {
std::vector<std::string> g_lines;
void RecordLine(const std::string& text, bool, bool) { g_lines.push_back(text); }
}  // namespace

TEST(CancelPrompt, ShowsTheNoticeOfThePromptKindAndResetsEverything) {
    struct Case {
        int32_t kind;
        bool noticeShown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{8, true}, Case{9, true}, Case{10, true}, Case{13, false}}) {
        g_lines.clear();
        GetGameTextSinks().showFeedback = RecordLine;
        GetPendingPrompt() = PendingPrompt{c.kind, 4, 7, "pending"};
        SetTargetMode(12);
        CancelPrompt();
        ResetGameTextSinks();
        EXPECT_EQ(!g_lines.empty(), c.noticeShown) << "kind " << c.kind;
        EXPECT_EQ(GetTargetMode(), kNoTargetMode);
        EXPECT_EQ(GetPendingPrompt().kind, 0);
        EXPECT_EQ(GetPendingPrompt().row, 0);
        EXPECT_EQ(GetPendingPrompt().amount, 0);
        EXPECT_TRUE(GetPendingPrompt().text.empty());
    }
}
