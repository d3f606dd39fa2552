// The character creation screen in the built client, as a player meets it:
// the client runs as its own process under Xvfb against the loopback test
// server; the test clicks the login screen's create line, fills the form with
// typed keys and clicks, and presses Create. The server gets the create
// request byte for byte, refuses it once (the refusal is drawn, Enter goes
// back to the kept form), accepts it the second time (Login leads back to
// the login screen), and leaves a third unanswered and closes the
// connection (the wait ends in the refusal box).
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "net/message_type.h"
#include "net/network_message.h"
#include "support/x_display_hold.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/fixture_assets.h"
#include "support/pixel_region.h"
#include "support/temp_folder.h"
#include "loopback/tls_test_server.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/stand_in_assets.h"
#include "world/fonts.h"
#include "wrapped_text_check.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-creation";
std::atomic<int> g_createRequests{0};

// The server refuses the first create request, accepts the second and
// leaves any later one unanswered.
std::vector<NetworkMessage> AnswerCreate(const NetworkMessage& request) {
    if (request.type != CreateCharacterRequest) return {};
    const int number = ++g_createRequests;
    if (number > 2) return {};
    NetworkMessage answer(MsgCreateCharacterResult);
    const bool ok = number > 1;
    answer.PushBool(ok);
    answer.PushString(ok ? "" : "That name is taken.");
    return {answer};
}

NetworkMessage ExpectedCreateRequest() {
    NetworkMessage m(CreateCharacterRequest);
    m.PushString("Brannoc");
    m.PushString("Pa55:word");
    m.PushString("brannoc@example.org");
    m.PushU8(3);  // Fighter
    m.PushU8(2);  // Female
    std::vector<uint8_t> levels(33, 1);
    levels[17] = levels[19] = levels[23] = 4;  // Melee, Parrying, Special/Fighter
    levels[9] = 2;                             // Healing
    m.PushByteArray(levels);
    return m;
}

bool SizeIs(unsigned long window, int width, int height) {
    int w = 0, h = 0;
    return WindowSize(window, w, h) && w == width && h == height;
}

// The result box is drawn: the form around it shaded, and with the button
// when an answer is shown.
bool ResultBoxShown(unsigned long window, bool withButton) {
    const sf::Image image = CaptureWindow(window);
    if (image.getSize().x != 960 || image.getSize().y != 644) return false;
    const bool shaded = Near(image.getPixel(5, 5), 31 * 95 / 255, 25 * 95 / 255, 21 * 95 / 255, 4);
    const bool button = Near(image.getPixel(423, 350), 75, 62, 48);
    return shaded && button == withButton;
}
bool FormShown(unsigned long window) {
    const sf::Image image = CaptureWindow(window);
    return image.getSize().x == 960 && Near(image.getPixel(5, 5), 31, 25, 21);
}
bool IsLabel(sf::Color c) { return c.r > 150 && c.g > 130; }
// Label-coloured text in the result box's message area.
bool MessageDrawn(unsigned long window) {
    const sf::Image image = CaptureWindow(window);
    if (image.getSize().x != 960) return false;
    return !FindPixels(image, {282, 274, 396, 50}, IsLabel).Empty();
}

// The create line answers once the login form shows, when the connection
// is up; the creation screen then sets its own window size.
bool OpenCreationScreen(unsigned long window) {
    return WaitUntil(
               [&] {
                   SendClick(window, 255, 310);
                   return WaitUntil([&] { return SizeIs(window, 960, 644); }, 300);
               },
               kWaitMs) &&
           WaitUntil([&] { return FormShown(window); }, kWaitMs);
}

// Fills the form by keys and clicks and presses Create.
void FillAndCreate(unsigned long window) {
    SendClick(window, 173, 118);  // account name: the slash is refused
    SendText(window, "Bran/noc");
    SendClick(window, 173, 167);  // password
    SendText(window, "Pa55:word");
    SendKey(window, XK_Tab);      // confirmation
    SendText(window, "Pa55:word");
    SendKey(window, XK_Tab);      // e-mail, with one typing slip put right
    SendText(window, "brannoc@example.orgg");
    SendKey(window, XK_BackSpace);
    SendClick(window, 787, 120);  // Female
    SendClick(window, 551, 253);  // Fighter
    for (int i = 0; i < 3; ++i) {
        SendClick(window, 569, 472);  // Melee +
        SendClick(window, 569, 506);  // Parrying +
        SendClick(window, 869, 387);  // Special/Fighter +
    }
    SendClick(window, 269, 523);  // Healing +
    SendClick(window, 269, 523);  // no point left: nothing
    SendClick(window, 519, 609);  // the terms
    SendClick(window, 845, 609);  // Create
}
}  // namespace

TEST(CharacterCreationProcess, AFormFilledByKeysAndClicksReachesTheServerAndShowsItsAnswers) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    std::filesystem::create_directories(folder.Path() / "assets/Fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", folder.Path() / FontFilePath(4));

    const ClientSession client = LaunchClient(home, kProgram, AnswerCreate, kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    const size_t framesBefore = client.framesBefore;

    ASSERT_TRUE(OpenCreationScreen(window));
    FillAndCreate(window);

    const std::vector<uint8_t> expected = ExpectedCreateRequest().Serialize();
    std::vector<RecordedFrame> frames = WaitForClientFrames(framesBefore + 1, kWaitMs);
    ASSERT_EQ(frames.size(), framesBefore + 1);
    EXPECT_EQ(frames.back().bytes, expected);

    // Refused: the server's text and Back; Enter returns to the kept form.
    ASSERT_TRUE(WaitUntil([&] { return ResultBoxShown(window, true); }, kWaitMs));
    EXPECT_TRUE(MessageDrawn(window));
    SendKey(window, XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return FormShown(window); }, kWaitMs));

    // The same form again: accepted; Login leads back to the login screen.
    SendClick(window, 845, 609);
    frames = WaitForClientFrames(framesBefore + 2, kWaitMs);
    ASSERT_EQ(frames.size(), framesBefore + 2);
    EXPECT_EQ(frames.back().bytes, expected);
    ASSERT_TRUE(WaitUntil([&] { return ResultBoxShown(window, true); }, kWaitMs));
    EXPECT_TRUE(MessageDrawn(window));
    SendClick(window, 480, 362);
    EXPECT_TRUE(WaitUntil([&] { return SizeIs(window, 512, 512); }, kWaitMs));

    // A third request the server never answers: the connection is lost
    // while the screen waits, and the wait ends in the refusal box with its
    // Back button instead of the sending box for ever.
    ASSERT_TRUE(OpenCreationScreen(window));
    FillAndCreate(window);
    frames = WaitForClientFrames(framesBefore + 3, kWaitMs);
    ASSERT_EQ(frames.size(), framesBefore + 3);
    EXPECT_EQ(frames.back().bytes, expected);
    TestServerCloseConnection();
    ASSERT_TRUE(WaitUntil([&] { return ResultBoxShown(window, true); }, kWaitMs));
    EXPECT_TRUE(MessageDrawn(window));

    SendCloseRequest(window);
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
    StopTestServer();
}

namespace {
// The result box, and its message's place within it.
constexpr AreaRect kResultBox{280, 254, 400, 136};
constexpr AreaRect kResultMessage{280, 272, 400, 54};

bool SamePicture(const sf::Image& a, const sf::Image& b) {
    return a.getSize() == b.getSize() &&
           std::memcmp(a.getPixelsPtr(), b.getPixelsPtr(), size_t(a.getSize().x) * a.getSize().y * 4) == 0;
}

// The pictures the window shows, each once it has shown it in two captures
// in a row (a capture during a frame's drawing is not one), until it has
// shown `count` different ones; empty when it did not within the time.
std::vector<sf::Image> SteadyPictures(unsigned long window, size_t count) {
    std::vector<sf::Image> steady;
    sf::Image last;
    WaitUntil(
        [&] {
            sf::Image now = CaptureWindow(window);
            const bool seen = std::any_of(steady.begin(), steady.end(), [&](const sf::Image& s) { return SamePicture(s, now); });
            if (!seen && SamePicture(now, last)) steady.push_back(now);
            last = std::move(now);
            return steady.size() >= count;
        },
        kWaitMs);
    if (steady.size() < count) steady.clear();
    return steady;
}
}  // namespace

TEST(CharacterCreationProcess, ARefusalWiderThanTheResultBoxIsWrappedIntoItAndTheScreenOutsideStaysAsItWas) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(WriteStandInAsset(FontFilePath(4), folder.Path())) << "no stand-in screen font";

    // The server answers nothing by itself: the test sends the refusal.
    const auto answerNothing = [](const NetworkMessage&) { return std::vector<NetworkMessage>{}; };
    const ClientSession client = LaunchClient(home, "drevin-client-long-refusal", answerNothing, kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(OpenCreationScreen(window));
    FillAndCreate(window);
    ASSERT_EQ(WaitForClientFrames(client.framesBefore + 1, kWaitMs).size(), client.framesBefore + 1);
    ASSERT_TRUE(WaitUntil([&] { return ResultBoxShown(window, false); }, kWaitMs));
    // The screen while the request is on its way: the caret of the focused
    // field blinks under the shade, so in two pictures.
    const std::vector<sf::Image> sending = SteadyPictures(window, 2);
    ASSERT_EQ(sending.size(), 2u) << "the sending box did not show steadily with the caret's two blinks";

    const std::string& reason = wrapped_text::kTakenName;
    ASSERT_EQ(reason.size(), 138u);
    NetworkMessage refusal(MsgCreateCharacterResult);
    refusal.PushBool(false);
    refusal.PushString(reason);
    TestServerSendMessage(refusal);
    ASSERT_TRUE(WaitUntil([&] { return ResultBoxShown(window, true) && MessageDrawn(window); }, kWaitMs));
    const std::vector<sf::Image> refused = SteadyPictures(window, 1);
    ASSERT_EQ(refused.size(), 1u) << "the refusal did not show steadily";
    const sf::Image& image = refused.front();

    // Outside the result box the screen is as one of its two pictures before.
    const ::testing::AssertionResult sameAsFirst = SameOutside(image, sending[0], kResultBox);
    const ::testing::AssertionResult sameAsSecond = SameOutside(image, sending[1], kResultBox);
    EXPECT_TRUE(sameAsFirst || sameAsSecond) << sameAsFirst.message() << "; " << sameAsSecond.message();
    // Inside, the reason's first words, its lines as wide as the box holds.
    // The client's screen font, from the same folder (the first the loader
    // opens: the folder holds no other).
    LoadFonts();
    ASSERT_GT(GetScreenFont().getLineSpacing(wrapped_text::kBoxTextSize), 0.f);
    wrapped_text::ExpectWrappedIntoBox(image, reason, kResultMessage, IsLabel);

    SendCloseRequest(window);
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0);
    StopTestServer();
}
