// The built client against the loopback test server, driven through its
// window: typed into the login form, it logs in, draws the game screen, and
// asks the server once for the name of a player who speaks unknown.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>

#include "handler_test_fixture.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 20000;
// The program's own name tells its window from those of other tests.
constexpr const char* kProgram = "drevin-client-names";


std::vector<uint16_t> NameQueries() {
    std::vector<uint16_t> ids;
    for (const RecordedFrame& frame : ClientFrames()) {
        const std::vector<uint8_t>& b = frame.bytes;
        if (b.size() == 8 && ((b[0] << 8) | b[1]) == NameQueryRequest) ids.push_back(uint16_t((b[6] << 8) | b[7]));
    }
    return ids;
}
}  // namespace

TEST(HandlerProcess, ASpeakerTheClientDoesNotKnowIsAskedForByNameOnce) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const std::string client = BuiltProgramPath("drevin-client");
    ASSERT_TRUE(std::filesystem::exists(client));

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());

    ASSERT_TRUE(StartTestServer());
    SetTestServerResponder([](const NetworkMessage& request) {
        std::vector<NetworkMessage> answers;
        if (request.type != LoginRequest) return answers;
        NetworkMessage accepted(MsgLoginResult);
        accepted.PushU8(1);
        answers.push_back(accepted);
        answers.push_back(SpeechMessage(12, 1, "hi"));
        answers.push_back(SpeechMessage(12, 1, "anyone?"));
        return answers;
    });

    const pid_t child = StartClient(client, ClientLaunch{home, "", TestServerPort(), TestServerPin(), kProgram});
    ASSERT_GE(child, 0);
    const unsigned long window = WaitForClientWindow(kProgram, kWaitMs);
    if (window == 0) {
        WaitForExit(child, 0);
        StopTestServer();
        FAIL() << "the client opened no window";
    }

    ASSERT_TRUE(TypeLoginUntilSent(window, "alice", "secret1", 0, kWaitMs));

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
    TestServerSendMessage(SpeechMessage(12, 1, "me again"));
    TestServerSendMessage(SpeechMessage(13, 1, "and me"));
    EXPECT_TRUE(WaitUntil([] { return NameQueries().size() >= 2; }, kWaitMs));
    EXPECT_EQ(NameQueries(), (std::vector<uint16_t>{12, 13}));

    WaitForExit(child, 0);
    StopTestServer();
}
