// The chat log of the built client, as a player meets it: the client runs as
// its own process under Xvfb against the loopback test server and logs in by
// typed keys, with the chat log split per account. Two accounts whose names
// differ only by a mark, one after the other, log to two files, each with
// the line the server said to its session only; the files are the player's
// alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/received_frames.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-chat-log";

// The login is answered with the world and a Gaper (creature kind 3) that
// greets the session by its number.
int g_logins = 0;

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    std::vector<NetworkMessage> answers;
    if (request.type == LoginRequest) {
        answers = SampleLoginAccepted();
        answers.push_back(SampleWorldUpdate(1200, 1500));
        answers.push_back(SampleSpeech(7, 3, "greetings, visitor " + std::to_string(++g_logins)));
    }
    return answers;
}

// The text of the day's chat log of the account whose file name ends so;
// empty while there is none.
std::string ChatLogEndingIn(const std::filesystem::path& logs, const std::string& ending) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(logs, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Log ", 0) == 0 && name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            return ReadWholeFile(entry.path().string());
        }
    }
    return {};
}

TEST(ChatLogProcess, TwoAccountsWhoseNamesDifferByAMarkLogToTwoFiles) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    g_logins = 0;
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ClientConfigFile(home) << "OPTION_LOG_TEXT=1\nOPTION_LOG_TEXT_SPLIT_PER_CHARACTER=1\n";
    const std::filesystem::path logs = std::filesystem::path(home) / "Drevin_KV" / "Logs";

    struct Case {
        const char* account;
        const char* fileEnding;
        const char* greeting;  // the server's line to this session
    } cases[] = {{"ann.lee", " - ann%2Elee.txt", "(Gaper): greetings, visitor 1"},
                 {"ann lee", " - ann%20lee.txt", "(Gaper): greetings, visitor 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, c.account, "secret", kWaitMs);
        ASSERT_TRUE(client.failure.empty()) << client.failure;
        const std::vector<RecordedFrame> logins = FramesOfType(LoginRequest, client.framesBefore);
        ASSERT_EQ(logins.size(), 1u);
        const std::string sent(logins[0].bytes.begin(), logins[0].bytes.end());
        EXPECT_NE(sent.find(c.account), std::string::npos) << "the server got the name as typed";
        // The first line logged after the start is written at once.
        std::string text;
        const bool written = WaitUntil(
            [&] {
                text = ChatLogEndingIn(logs, c.fileEnding);
                return text.find(std::string("]: ") + c.greeting + "\r\n") != std::string::npos;
            },
            kWaitMs);
        EndClientSession(client);
        ASSERT_TRUE(written) << "no chat log ending in \"" << c.fileEnding << "\" holds the greeting: " << text;
    }

    // Each file holds its own account's lines only.
    for (const Case& c : cases) {
        const std::string text = ChatLogEndingIn(logs, c.fileEnding);
        EXPECT_NE(text.find(c.greeting), std::string::npos) << c.fileEnding;
        for (const Case& other : cases) {
            if (&other != &c) {
                EXPECT_EQ(text.find(other.greeting), std::string::npos) << c.fileEnding;
            }
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(logs)) {
        EXPECT_EQ(entry.status().permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << entry.path();
    }
}

}  // namespace
