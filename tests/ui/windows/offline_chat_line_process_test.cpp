// A line typed while the connection is lost, in the built client, which runs
// as its own process under Xvfb against the loopback test server. The
// server drops the connection and holds back its answer to the client's
// automatic login, so the client shows its reconnect notice. Enter, "said
// while offline", Enter: the notice that the line was not sent is drawn as
// the newest message line, and the line stays in the chat line, open for
// typing; nothing is spoken. Once the server has let the client in again,
// one Enter more sends the chat request with those bytes, and the chat line
// empties.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/received_frames.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"
#include "ui/windows/world_view_input.h"
#include "ui/windows/world_view_window.h"
#include "world/fonts.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-offline-line";
constexpr const char* kLine = "said while offline";

// Logins are answered while this is set; the test clears it to hold the
// client at its automatic re-login.
std::atomic<bool> g_answerLogins{true};

std::vector<NetworkMessage> LoginAnswers() {
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(SampleWorldUpdate(1200, 1500));
    return answers;
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest || !g_answerLogins) return {};
    return LoginAnswers();
}

// The frames of the type that came on a connection after the first.
std::vector<RecordedFrame> LaterFramesOfType(uint16_t type) {
    std::vector<RecordedFrame> later;
    for (const RecordedFrame& frame : FramesOfType(type)) {
        if (frame.connection > 1) later.push_back(frame);
    }
    return later;
}

// The reconnect notice's box, centred in the window, shows its outline
// (light brown, nearly opaque, over whatever lies behind it) along its
// whole width.
bool IsNoticeOutline(sf::Color c) {
    return c.r >= 150 && c.r <= 190 && std::abs(int(c.g) - 135) <= 15 && std::abs(int(c.b) - 99) <= 15;
}
bool ReconnectNoticeShown(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    const AreaRect middle{float(size.x) / 2 - 180, float(size.y) / 2 - 50, 360, 100};
    return FindPixels(image, middle, IsNoticeOutline).Width() > 300;
}

// The chat line as drawn: its grey tells whether it takes typing, and the
// dark ink in its text box how wide its text is (the caret alone is one
// pixel wide).
const sf::Color kLineTakesTyping(192, 192, 192);
const sf::Color kLineClosed(160, 160, 160);
struct DrawnChatLine {
    bool takesTyping = false;
    bool closed = false;
    int inkWidth = 0;
};
DrawnChatLine ReadChatLine(const sf::Image& image) {
    DrawnChatLine line;
    const sf::Color grey = image.getPixel(kSceneWorldViewX + 505, kSceneWorldViewY + 540);
    line.takesTyping = Near(grey, kLineTakesTyping, 2);
    line.closed = Near(grey, kLineClosed, 2);
    const AreaRect box{float(kSceneWorldViewX + kWorldViewChatTextBox.left),
                       float(kSceneWorldViewY + kWorldViewChatTextBox.top), kWorldViewChatTextBox.width,
                       kWorldViewChatTextBox.height};
    const PixelBox ink = FindPixels(image, box, [](sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; });
    line.inkWidth = ink.Empty() ? 0 : ink.Width();
    return line;
}
}  // namespace

TEST(OfflineChatLineProcess, ALineTypedWhileTheConnectionIsLostIsSentWithOneEnterOnceBack) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // Hotkey mode, solid message boxes, no name labels.
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home, "OPTION_HOTKEYS=1\nOPTION_CLEAR_TEXT=1\nOPTION_NAMES_ON=0\n"));
    ASSERT_TRUE(LoadFonts());  // the message lines measured with the client's own fonts
    g_answerLogins = true;
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(WaitUntil([&] { return SceneGroundDrawn(window, 600, 560); }, kWaitMs)) << "no game screen";

    // The connection drops once the login's answers are out; the client
    // connects again and logs in by itself, and that login waits.
    ASSERT_TRUE(WaitForTestServerWrites(kWaitMs));
    g_answerLogins = false;
    TestServerCloseConnection();
    ASSERT_TRUE(WaitUntil([] { return !LaterFramesOfType(LoginRequest).empty(); }, kWaitMs)) << "no login again";
    ASSERT_TRUE(WaitUntil([&] { return ReconnectNoticeShown(CaptureWindow(window)); }, kWaitMs))
        << "no reconnect notice";

    // Enter opens the line, Enter on the typed line: the notice, the line kept.
    SendKey(window, XK_Return);
    SendText(window, kLine);
    SendKey(window, XK_Return);
    EXPECT_TRUE(WaitUntil([&] { return NewestMessageLineShows(window, kChatLineNotSentText); }, kWaitMs))
        << "no notice that the line was not sent";
    const DrawnChatLine kept = ReadChatLine(CaptureWindow(window));
    EXPECT_TRUE(kept.takesTyping) << "the chat line closed";
    EXPECT_GT(kept.inkWidth, 60) << "the chat line lost its text";
    EXPECT_TRUE(ReconnectNoticeShown(CaptureWindow(window))) << "logged in again too early for the test";

    // The server lets the client in: the held login is answered, and any
    // later one too.
    g_answerLogins = true;
    const RecordedFrame held = LaterFramesOfType(LoginRequest).back();
    for (const NetworkMessage& answer : LoginAnswers()) TestServerSendMessageTo(held.connection, answer);
    ASSERT_TRUE(WaitUntil([&] { return !ReconnectNoticeShown(CaptureWindow(window)); }, kWaitMs))
        << "the client did not log in again";
    // The client asks the server's time once it is let in.
    ASSERT_TRUE(WaitUntil([] { return !LaterFramesOfType(TimeSyncRequest).empty(); }, kWaitMs));
    EXPECT_TRUE(FramesOfType(ChatRequest).empty()) << "the line was spoken while the connection was lost";

    // One Enter more says the line, byte for byte, and empties the chat line.
    ASSERT_TRUE(WaitOutRequestThrottle(kWaitMs));
    const std::size_t seen = ClientFrames().size();
    SendKey(window, XK_Return);
    NetworkMessage chat(ChatRequest);
    chat.PushString(kLine);
    EXPECT_EQ(WaitForFrameOfType(ChatRequest, seen, kWaitMs), chat.Serialize()) << "the kept line was not sent";
    EXPECT_TRUE(WaitUntil(
        [&] {
            const DrawnChatLine sent = ReadChatLine(CaptureWindow(window));
            return sent.closed && sent.inkWidth == 0;
        },
        kWaitMs))
        << "the chat line kept the sent line";
    EXPECT_EQ(FramesOfType(ChatRequest).size(), 1u);

    EndClientSession(client);
}
