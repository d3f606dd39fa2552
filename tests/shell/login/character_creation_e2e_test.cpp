// The character creation screen's wait for its answer against the loopback
// TLS test server, in process: the create request goes out through the real
// connection; a server that never answers ends the wait after the login
// time-out (on the screen's own clock, stepped by the test), and so does a
// connection lost while waiting. Each refusal is drawn (under Xvfb).
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <cstdlib>

#include "creation_form_fixture.h"
#include "data/class_skills.h"
#include "login_screen_render.h"
#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "platform/key_codes.h"
#include "shell/login/character_creation_draw.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_input.h"
#include "shell/login/character_creation_view.h"
#include "shell/login/creation_text_fit.h"
#include "state/login_screen_state.h"
#include "support/built_events.h"
#include "support/pixel_region.h"
#include "support/seam_guard.h"
#include "support/temp_folder.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"

namespace {
using namespace login_pictures;
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;
uint64_t g_clock = 1000;
uint64_t ScreenClock() { return g_clock; }

CharacterCreationForm& F() { return GetCharacterCreationForm(); }

class CharacterCreationWait : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        LoadLoginPictureAssets(folder_.Path());
        InitClassSkillTable();
        GetCharacterCreationSeams().now = ScreenClock;
        ResetLoginState();
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
        SetTestServerResponder(nullptr);
        framesBefore_ = ClientFrames().size();
        ASSERT_TRUE(ConnectToTestServer(kWaitMs));
        SetLetterboxViewport(960, 644);
        LayoutCharacterCreation();
        ClearCharacterCreationForm();
    }
    void TearDown() override {
        nw_Disconnect();
        StopTestServer();
        ResetLoginState();
    }

    // Fills a valid form and presses Create.
    void Create() {
        FillValidCreationForm();
        const AreaRect create = F().layout.create;
        HandleCharacterCreationInput(MousePressEvent(int(create.left + 5), int(create.top + 5)), 960, 644);
    }

    // The refusal box is drawn with the connection-failure text in its place.
    void ExpectFailureDrawn(const std::string& name) {
        sf::RenderTexture target;
        ASSERT_TRUE(target.create(960, 644));
        DrawCharacterCreationScene(target);
        const sf::Image image = ReadPixels(target);
        image.saveToFile((ShotFolder() / ("creation-" + name + ".png")).string());
        const PixelBox text = FindPixels(image, {282, 274, 396, 50}, IsLabel);
        ASSERT_FALSE(text.Empty());
        EXPECT_NEAR(text.CentreX(), 480, 2.5);
        EXPECT_NEAR(text.Width(), TextWidth(kCreationConnectionFailedText, 15), 3);
        EXPECT_TRUE(Near(image.getPixel(423, 350), 75, 62, 48));  // the Back button
    }

    SeamGuard<CharacterCreationSeams> seams_{GetCharacterCreationSeams()};
    TempWorkingFolder folder_;
    size_t framesBefore_ = 0;
};
}  // namespace

TEST_F(CharacterCreationWait, NoAnswerWithinTheLoginTimeOutEndsTheWait) {
    Create();
    ASSERT_EQ(F().status, kCreationSent);
    const auto frames = WaitForClientFrames(framesBefore_ + 1, kWaitMs);
    ASSERT_EQ(frames.size(), framesBefore_ + 1);
    EXPECT_EQ(frames.back().bytes[1], CreateCharacterRequest);

    g_clock += kLoginTimeoutMs;
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationSent);
    g_clock += 1;
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, kCreationConnectionFailedText);
    ExpectFailureDrawn("timed-out");
}

TEST_F(CharacterCreationWait, AConnectionLostWhileWaitingEndsTheWait) {
    Create();
    ASSERT_EQ(F().status, kCreationSent);
    ASSERT_EQ(WaitForClientFrames(framesBefore_ + 1, kWaitMs).size(), framesBefore_ + 1);
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationSent);
    TestServerCloseConnection();
    // The loss is judged in the frame's message step.
    ASSERT_TRUE(PumpMessagesUntil([] { return IsConnectFailed(); }, kWaitMs));
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, kCreationConnectionFailedText);
    ExpectFailureDrawn("connection-lost");

    // With no connection at all the request cannot go out: refused at once.
    nw_Disconnect();
    HandleCharacterCreationInput(KeyPressEvent(kKeyEnter), 960, 644);  // Enter closes the box
    ASSERT_EQ(F().status, kCreationEditing);
    Create();
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, kCreationConnectionFailedText);
}
