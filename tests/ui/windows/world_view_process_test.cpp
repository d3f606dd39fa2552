// The world view in the built client, as a player meets it: the client runs
// as its own process under Xvfb against the loopback test server and logs in
// by typed keys. On the game screen a click on a cell sends the walk-to
// request, a keypad key the step, typing "hello" and Enter the chat request,
// byte for byte; the server's speech then shows in the text log window.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Text.hpp>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/received_frames.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "world/fonts.h"
#include "world/texture_sheets.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-worldview";
// The view origin the server puts the player at.
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
// Where the settings put the text log (UI scale 1: pixels), beside the world
// view at the scene's place.
constexpr int kTextLogX = 700;
constexpr int kTextLogY = 100;
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    std::vector<NetworkMessage> answers;
    if (request.type == LoginRequest) {
        answers = SampleLoginAccepted();
        answers.push_back(SampleWorldUpdate(kOriginRow, kOriginCol));
    } else if (request.type == ChatRequest) {
        // A Gaper (creature kind 3) answers with the same words.
        NetworkMessage body = request;
        answers.push_back(SampleSpeech(7, 3, body.PopString()));
    }
    return answers;
}

// The fonts of the login, menu and window texts, the two window sheets (all
// white, so the text log's body is white), and settings that open the text
// log beside the world view and walk by the keypad.
void PrepareGameAssets(const std::filesystem::path& root, const std::string& home) {
    std::filesystem::create_directories(root / "assets/Fonts");
    std::filesystem::copy_file(std::string(kDejaVu) + "DejaVuSans-Bold.ttf", root / FontFilePath(4));
    std::filesystem::copy_file(std::string(kDejaVu) + "DejaVuSans.ttf", root / FontFilePath(1));
    std::filesystem::copy_file(std::string(kDejaVu) + "DejaVuSerif.ttf", root / FontFilePath(3));
    ASSERT_TRUE(WriteSolidPicture(root / TextureSheetPath(SHEET_HEADERS), 256, 256, sf::Color::White));
    ASSERT_TRUE(WriteSolidPicture(root / TextureSheetPath(SHEET_MAIN_WINDOWS), 477, 563, sf::Color::White));
    ClientConfigFile(home) << "PLAY_WINDOW_POSITION=" << kSceneWorldViewX << "," << kSceneWorldViewY << "\n"
           << "TEXT_LOG_WINDOW=OPEN\nTEXT_LOG_WINDOW_POSITION=" << kTextLogX << "," << kTextLogY << "\n"
           << "OPTION_KEYPAD_CONTROL=1\nOPTION_PATH_MOVEMENT=1\nOPTION_HOTKEYS=1\n";
}

std::vector<uint8_t> Frame(NetworkMessage message) { return message.Serialize(); }

bool IsDark(sf::Color c) { return c.r < 70 && c.g < 70 && c.b < 70; }
}  // namespace

TEST(WorldViewProcess, ClicksKeysAndTypingReachTheServerAndItsSpeechShowsInTheTextLog) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    PrepareGameAssets(folder.Path(), home);
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    // The game screen: the world view's chat line, grey while it does not
    // take typing (hotkey mode).
    const int areaX = kSceneWorldViewX + 1;
    const int areaY = kSceneWorldViewY + 14;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const sf::Image image = CaptureWindow(window);
            return image.getSize().x > 600 && Near(image.getPixel(kSceneWorldViewX + 100, kSceneWorldViewY + 540), 160, 160, 160, 2);
        },
        kWaitMs));

    // A click on the centre of the cell two rows further on the map walks there.
    InitScreenCellGeometry();
    const int cell = FindScreenCell(15, 13);
    ASSERT_GE(cell, 0);
    const PictureRect r = ScreenCellRect(cell);
    std::size_t seen = ClientFrames().size();
    SendClick(window, areaX + r.left + r.width / 2 - 24, areaY + r.top + r.height / 2 - 24);
    NetworkMessage walk(WalkToRequest);
    walk.PushU16(kOriginRow + 13);
    walk.PushU16(kOriginCol + 13);
    walk.PushU16(kOriginRow + 15);
    walk.PushU16(kOriginCol + 13);
    EXPECT_EQ(WaitForFrameOfType(WalkToRequest, seen, kWaitMs), Frame(walk));

    // Keypad 8 (up on the screen) steps with code 5.
    seen = ClientFrames().size();
    SendKey(window, XK_KP_Up);
    NetworkMessage step(ActionRequest);
    step.PushU8(5);
    EXPECT_EQ(WaitForFrameOfType(ActionRequest, seen, kWaitMs), Frame(step));

    // In hotkey mode Enter opens the line; the second Enter says it.
    seen = ClientFrames().size();
    SendKey(window, XK_Return);
    SendText(window, "hello");
    SendKey(window, XK_Return);
    NetworkMessage chat(ChatRequest);
    chat.PushString("hello");
    EXPECT_EQ(WaitForFrameOfType(ChatRequest, seen, kWaitMs), Frame(chat));

    // The speech row: black on the white body, where the same text in the
    // window font (font 3 at size 10) lies.
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(std::string(kDejaVu) + "DejaVuSerif.ttf"));
    const sf::FloatRect bounds = sf::Text("(Gaper): hello", font, 10).getLocalBounds();
    const AreaRect rows{kTextLogX + 6.f, kTextLogY + 56.f, 211, 13 * 40};
    // Another test's window may cover part of the screen for a moment: the
    // picture is read again until it shows one row of the expected size.
    const auto rowLike = [&](const PixelBox& b) {
        return !b.Empty() && b.Height() <= 13 && std::abs(b.Width() - bounds.width) <= 3 &&
               std::abs(b.left - (kTextLogX + 6 + bounds.left)) <= 2;
    };
    PixelBox box;
    EXPECT_TRUE(WaitUntil(
        [&] {
            box = FindPixels(CaptureWindow(window), rows, IsDark);
            return rowLike(box);
        },
        kWaitMs))
        << "the dark pixels of the rows lie at " << box.left << "," << box.top << ", " << box.Width() << " x "
        << box.Height() << "; the text is " << bounds.width << " wide";

    EndClientSession(client);
}
