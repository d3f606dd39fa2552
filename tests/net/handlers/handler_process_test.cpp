// The built client against the loopback test server, driven through its
// window: typed into the login form, it logs in, draws the game screen, and
// asks the server once for the name of a player who speaks unknown.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include "loopback/player_moves.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/handler_test_fixture.h"
#include "support/received_frames.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 20000;
// The program's own name tells its window from those of other tests.
constexpr const char* kProgram = "drevin-client-names";


std::vector<uint16_t> NameQueries() {
    std::vector<uint16_t> ids;
    for (const RecordedFrame& frame : FramesOfType(NameQueryRequest)) {
        const std::vector<uint8_t>& b = frame.bytes;
        if (b.size() == 8) ids.push_back(uint16_t((b[6] << 8) | b[7]));
    }
    return ids;
}
}  // namespace

TEST(HandlerProcess, ASpeakerTheClientDoesNotKnowIsAskedForByNameOnce) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    const auto answer = [](const NetworkMessage& request) {
        std::vector<NetworkMessage> answers;
        if (request.type != LoginRequest) return answers;
        NetworkMessage accepted(MsgLoginResult);
        accepted.PushU8(1);
        answers.push_back(accepted);
        answers.push_back(SampleSpeech(12, 1, "hi"));
        answers.push_back(SampleSpeech(12, 1, "anyone?"));
        return answers;
    };
    const ClientSession client = LaunchAndLogIn(home, kProgram, answer, "alice", "secret1", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    // The login, then one name query for the speaker.
    const std::vector<RecordedFrame> frames = WaitForClientFrames(2, kWaitMs);
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ((frames[0].bytes[0] << 8) | frames[0].bytes[1], LoginRequest);
    EXPECT_TRUE(WaitUntil([&] { return LoginBackgroundGone(window); }, kWaitMs)) << "no game screen";

    // The name answered, a line of the named player, then an unknown one:
    // the second query comes only after everything before it was handled.
    NetworkMessage name(MsgObjectName);
    name.PushU16(12);
    name.PushU64(0);
    name.PushString("Alice");
    name.PushBool(false);
    TestServerSendMessage(name);
    TestServerSendMessage(SampleSpeech(12, 1, "me again"));
    TestServerSendMessage(SampleSpeech(13, 1, "and me"));
    EXPECT_TRUE(WaitUntil([] { return NameQueries().size() >= 2; }, kWaitMs));
    EXPECT_EQ(NameQueries(), (std::vector<uint16_t>{12, 13}));

    EndClientSession(client);
}
