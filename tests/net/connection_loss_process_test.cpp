// The built client in play loses its server: run as its own process under
// Xvfb against the loopback test server, logged in by typing into its login
// form and put on the map among creatures, it is cut off three ways in turn
// (the server closes, sends a header over the body cap, closes right after
// answering a login). Each time it connects again by itself and logs in
// with the same credentials, byte for byte, and the game screen stays drawn.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/received_frames.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 20000;
// The program's own name tells its window from those of other tests.
constexpr const char* kProgram = "drevin-client-reconnect";

std::vector<NetworkMessage> LoginAnswers() {
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.insert(answers.end(),
                   {PopulatedWorldUpdate(1400, 1500), SamplePackRefresh(), SampleSkillLevels(), SampleEquipmentSlots()});
    return answers;
}

std::vector<NetworkMessage> AnswerLogin(const NetworkMessage& request) {
    return request.type == LoginRequest ? LoginAnswers() : std::vector<NetworkMessage>{};
}

// The logins the server received.
std::vector<RecordedFrame> Logins() { return FramesOfType(LoginRequest); }

std::vector<RecordedFrame> LoginsAfterTheFirstConnection() {
    std::vector<RecordedFrame> later;
    for (const RecordedFrame& frame : Logins()) {
        if (frame.connection > 1) later.push_back(frame);
    }
    return later;
}

}  // namespace

TEST(ConnectionLossProcess, CutOffInPlayTheClientLogsInAgainByItself) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    const ClientSession client = LaunchAndLogIn(home, kProgram, AnswerLogin, "alice", "secret1", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(WaitUntil([&] { return LoginBackgroundGone(window); }, kWaitMs)) << "no game screen";
    const std::vector<uint8_t> login = Logins().front().bytes;

    enum class Cut { Close, OverCapHeader, ClosedRightAfterTheLoginAnswer };
    int reconnections = 0;
    for (Cut cut : {Cut::Close, Cut::OverCapHeader, Cut::ClosedRightAfterTheLoginAnswer}) {
        SCOPED_TRACE(static_cast<int>(cut));
        // The answers to the last login are all out before the cut: a client
        // cut off before its world update arrives was never put on the map,
        // and goes back to the login screen instead.
        ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
        const std::size_t loginsBefore = LoginsAfterTheFirstConnection().size();
        switch (cut) {
            case Cut::Close:
                TestServerCloseConnection();
                break;
            case Cut::OverCapHeader:
                TestServerSendBytes({0x00, 0x03, 0x7F, 0x00, 0x00, 0x00});
                break;
            case Cut::ClosedRightAfterTheLoginAnswer:
                // The next login is answered by hand and cut off at once.
                SetTestServerResponder(nullptr);
                TestServerCloseConnection();
                ASSERT_TRUE(WaitUntil([&] { return LoginsAfterTheFirstConnection().size() > loginsBefore; }, kWaitMs));
                ++reconnections;
                for (const NetworkMessage& answer : LoginAnswers()) TestServerSendMessage(answer);
                ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
                SetTestServerResponder(AnswerLogin);
                TestServerCloseConnection();
                break;
        }
        ++reconnections;
        ASSERT_TRUE(WaitUntil(
            [&] { return static_cast<int>(LoginsAfterTheFirstConnection().size()) == reconnections; }, kWaitMs))
            << "logins " << Logins().size();
        EXPECT_TRUE(LoginBackgroundGone(window));  // still in play, never back at the login screen
    }

    // One login on each new connection, the typed one byte for byte.
    const std::vector<RecordedFrame> logins = LoginsAfterTheFirstConnection();
    for (std::size_t i = 0; i < logins.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logins[i].connection, static_cast<int>(i) + 2);
        EXPECT_EQ(logins[i].bytes, login);
    }
    ASSERT_TRUE(WaitUntil([&] { return LoginBackgroundGone(window); }, kWaitMs));

    EndClientSession(client);
}
