#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shutdown.h"

TEST(Shutdown, ListInItsFixedOrder) {
    std::vector<std::string> names;
    for (const NamedStep& step : ShutdownSteps()) names.emplace_back(step.name);
    // The settings and the chat-log lines are written before the session
    // reset empties what they read; the network thread is joined last.
    EXPECT_EQ(names, (std::vector<std::string>{"SaveSettings", "FlushChatLogNow", "ResetSession",
                                               "ReleaseGuildEmblems", "ReleaseTextureSheets", "nw_Disconnect"}));
}
