// The login screen against the loopback TLS test server: typed credentials
// go out as the login request byte for byte, the server's answers move the
// screen on, and a server that is down leaves Reconnect, which connects again.
// The screen's boxes are also drawn (under Xvfb) and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "login_screen_render.h"
#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "shell/base/screen_mode.h"
#include "shell/login/login_layout.h"
#include "shell/login/login_screen.h"
#include "state/login_screen_state.h"
#include "support/built_events.h"
#include "support/free_loopback_port.h"
#include "support/temp_folder.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"
#include "ui/dialog_drawing.h"

namespace {
using namespace login_pictures;

// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;


LoginInputResult Send(const WindowEvent& e) { return HandleLoginScreenEvent(e, 512, 512); }
void Type(const std::string& text) {
    for (unsigned char c : text) Send(TextEvent(c));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}
void AppendText(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    AppendU32(out, uint32_t(text.size()));
}
// The login request as it goes on the wire: type 5, the body's length, then
// the version, the account name and the password, each text followed by its
// byte count.
std::vector<uint8_t> LoginRequestBytes(const std::string& name, const std::string& password) {
    std::vector<uint8_t> body;
    AppendText(body, "48.03");
    AppendText(body, name);
    AppendText(body, password);
    std::vector<uint8_t> frame = {0x00, 0x05};
    AppendU32(frame, uint32_t(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

NetworkMessage LoginAnswer(bool ok) {
    NetworkMessage answer(static_cast<uint16_t>(MessageType::MsgLoginResult));
    answer.PushU8(ok ? 1 : 0);
    return answer;
}


class LoginScreenEndToEnd : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        LoadLoginPictureAssets(folder_.Path());
        SetScreenMode(kScreenLogin);
        ResetLoginState();
        // A server already running in this process is kept, so the tests
        // count its frames and connections from their own start.
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
        SetTestServerResponder(nullptr);
        PointClientAt(TestServerPort(), TestServerPin());
        framesBefore_ = ClientFrames().size();
        acceptedBefore_ = TestServerAcceptedCount();
    }
    // The server's thread must be gone before the process ends: at exit the
    // TLS library tears down its tables under any handshake still running.
    void TearDown() override {
        nw_Disconnect();
        StopTestServer();
    }

    std::vector<RecordedFrame> FramesSinceStart() {
        std::vector<RecordedFrame> frames = ClientFrames();
        frames.erase(frames.begin(), frames.begin() + std::ptrdiff_t(framesBefore_));
        return frames;
    }

    // Starts the connection and waits for the form.
    void ConnectAndWaitForTheForm() {
        nw_ConnectToServer();
        ASSERT_TRUE(PumpMessagesUntil([] { return CurrentLoginBox() == LoginBox::Form; }))
            << "box " << int(CurrentLoginBox());
    }

    void TypeAndSubmit(const std::string& name, const std::string& password) {
        Send(MousePressEvent(100, 226));  // the account name field
        Type(name);
        Send(KeyPressEvent(kKeyTab));
        Type(password);
        Send(KeyPressEvent(kKeyEnter));
    }

    // The message of the dialog drawn now lies centred in its place.
    void ExpectDialogText(const std::string& name, const std::string& text) {
        const sf::Image image = RenderLoginScene(name);
        const PixelBox box = FindPixels(image, {60, 204, 392, 44}, IsLabel);
        ASSERT_FALSE(box.Empty()) << text;
        EXPECT_NEAR(box.CentreX(), 256, 2.5) << text;
        EXPECT_NEAR(box.CentreY(), 226, 2.5) << text;
        EXPECT_NEAR(box.Width(), LoginTextWidth(text, 15), 3) << text;
    }

    TempWorkingFolder folder_;
    size_t framesBefore_ = 0;
    int acceptedBefore_ = 0;
};

TEST_F(LoginScreenEndToEnd, TypedCredentialsGoOutByteForByteAndAnAcceptedLoginReachesTheGame) {
    SetTestServerResponder([](const NetworkMessage& request) {
        std::vector<NetworkMessage> answers;
        if (request.type == static_cast<uint16_t>(MessageType::LoginRequest)) answers.push_back(LoginAnswer(true));
        return answers;
    });
    ConnectAndWaitForTheForm();
    TypeAndSubmit("Wanderer 7", "s3cr~t pass");
    EXPECT_EQ(CurrentLoginBox(), LoginBox::LoggingIn);

    WaitForClientFrames(framesBefore_ + 1, kWaitMs);
    const std::vector<RecordedFrame> frames = FramesSinceStart();
    ASSERT_GE(frames.size(), 1u);
    EXPECT_EQ(frames[0].bytes, LoginRequestBytes("Wanderer 7", "s3cr~t pass"));

    ASSERT_TRUE(PumpMessagesUntil([] { return GetScreenMode() == kScreenGame; }));
    EXPECT_FALSE(IsLoggingIn());
    // The form no longer holds the password; the name stays for the next login.
    EXPECT_EQ(GetLoginScreenState().password, "");
    EXPECT_EQ(GetLoginScreenState().user_name, "Wanderer 7");
}

TEST_F(LoginScreenEndToEnd, ARefusedLoginShowsItsBoxAndOkKeepsTheForm) {
    SetTestServerResponder([](const NetworkMessage& request) {
        std::vector<NetworkMessage> answers;
        if (request.type == static_cast<uint16_t>(MessageType::LoginRequest)) answers.push_back(LoginAnswer(false));
        return answers;
    });
    ConnectAndWaitForTheForm();
    TypeAndSubmit("someone", "wrong");
    ASSERT_TRUE(PumpMessagesUntil([] { return CurrentLoginBox() == LoginBox::LoginRejected; }));
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    ExpectDialogText("e2e-login-rejected", "Invalid username or password");

    // Enter closes the box and sends no second request.
    Send(KeyPressEvent(kKeyEnter));
    EXPECT_EQ(CurrentLoginBox(), LoginBox::Form);
    EXPECT_EQ(FramesSinceStart().size(), 1u);
    EXPECT_EQ(GetLoginScreenState().user_name, "someone");
    EXPECT_EQ(GetLoginScreenState().password, "wrong");
}

TEST_F(LoginScreenEndToEnd, AServerThatIsDownShowsTheFailureAndReconnectConnectsAgain) {
    // A loopback port that nothing listens on.
    const uint16_t downPort = FreeLoopbackPort();
    ASSERT_NE(downPort, 0);
    PointClientAt(downPort, TestServerPin());
    nw_ConnectToServer();
    ASSERT_TRUE(PumpMessagesUntil([] { return CurrentLoginBox() == LoginBox::ConnectFailed; }));
    ExpectDialogText("e2e-connect-failed", "Failed to connect to server");

    // The server is reachable again; Reconnect connects to it.
    PointClientAt(TestServerPort(), TestServerPin());
    GetLoginScreenState().user_name = "someone";
    Send(MousePressEvent(350, 284));  // Reconnect
    // The screen starts afresh (the new session may already be up: only the
    // emptied form and the lowered failure are certain here).
    EXPECT_EQ(GetLoginScreenState().user_name, "");
    EXPECT_FALSE(IsConnectFailed());
    ASSERT_TRUE(PumpMessagesUntil([] { return CurrentLoginBox() == LoginBox::Form; }));
    EXPECT_EQ(TestServerAcceptedCount(), acceptedBefore_ + 1);
}

TEST_F(LoginScreenEndToEnd, TheSessionsStartShowsTheFormAfterConnecting) {
    EXPECT_EQ(CurrentLoginBox(), LoginBox::Connecting);
    ConnectAndWaitForTheForm();
    EXPECT_TRUE(IsConnected());
    EXPECT_EQ(TestServerAcceptedCount(), acceptedBefore_ + 1);
}
}  // namespace
