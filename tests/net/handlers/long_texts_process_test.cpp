// The built client meets the longest texts a server message can carry: the
// client runs as its own process under Xvfb, logs in to the loopback test
// server by typed keys, and a creature on screen speaks 16 MiB without a
// blank, followed by a system message as long. The client draws the cut texts
// (a bubble and a message line wider than the game area, rows of at most 211
// pixels in the text log) and goes on: a line typed next reaches the server
// byte for byte, and the answer to it shows as the text log's newest row.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/frame_reader.h"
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
#include "world/texture_sheets.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-longtexts";
constexpr uint16_t kSpeaker = 61;
// Where the settings put the text log (UI scale 1: pixels), beside the world view.
constexpr int kTextLogX = 700;
constexpr int kTextLogY = 100;
constexpr int kRowHeight = 13;
const sf::Color kClearTextBox(16, 16, 16);

int SpeakerCell() {
    InitScreenCellGeometry();
    return FindScreenCell(14, 13);
}

// The longest text a message of the session's limit carries besides its other fields.
std::string LongestText(std::size_t otherFields) {
    return std::string(kMaxReceivedBodyLength - 4 - otherFields, 'w');
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    std::vector<NetworkMessage> answers;
    if (request.type == LoginRequest) {
        WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
        update.creatures.clear();
        update.cellEffects.clear();
        update.directedEffects.clear();
        update.creatures.push_back(StandingGaper(uint16_t(SpeakerCell()), kSpeaker));
        answers = SampleLoginAccepted();
        answers.push_back(WriteWorldUpdate(update));
    } else if (request.type == ChatRequest) {
        NetworkMessage body = request;
        answers.push_back(SampleSpeech(kSpeaker, kGaperKind, body.PopString()));
    }
    return answers;
}

bool IsBox(sf::Color c) { return Near(c, kClearTextBox, 2); }
bool IsRed(sf::Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool IsDark(sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }
}  // namespace

TEST(LongTextsProcess, TheLongestSpeechAndSystemLineShowCutAndTheClientGoesOn) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // Solid text boxes, and the text log open beside the world view on a white body.
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home,
                                 "OPTION_CLEAR_TEXT=1\nOPTION_NAMES_ON=0\nTEXT_LOG_WINDOW=OPEN\nTEXT_LOG_WINDOW_POSITION=" +
                                     std::to_string(kTextLogX) + "," + std::to_string(kTextLogY) + "\n"));
    ASSERT_TRUE(WriteSolidPicture(folder.Path() / TextureSheetPath(SHEET_MAIN_WINDOWS), 477, 563, sf::Color::White));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(WaitUntil([&] { return LoginBackgroundGone(window); }, kWaitMs)) << "no game screen";

    TestServerSendMessage(SampleSpeech(kSpeaker, kGaperKind, LongestText(3)));
    NetworkMessage system(MsgSystemMessage);
    system.PushString(LongestText(0));
    TestServerSendMessage(system);

    // The bubble over the speaker and the red message line at the foot of the
    // game area each reach across the whole area.
    const PictureRect speaker = ScreenCellRect(SpeakerCell());
    const AreaRect above{float(kSceneAreaX + 24), float(kSceneAreaY + speaker.top - 60), 512, 60};
    const AreaRect foot{float(kSceneAreaX + 24), float(kSceneAreaY + 24 + 512 - 130), 512, 130};
    sf::Image shot;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            return shot.getSize().x > kTextLogX + 238 && FindPixels(shot, above, IsBox).Width() > 500 &&
                   FindPixels(shot, foot, IsRed).Width() > 490;
        },
        kWaitMs))
        << "the bubble spans " << FindPixels(shot, above, IsBox).Width() << " pixels, the message line "
        << FindPixels(shot, foot, IsRed).Width();

    // A line typed now goes out at once.
    std::size_t seen = ClientFrames().size();
    SendKey(window, XK_Return);
    SendText(window, "after");
    SendKey(window, XK_Return);
    NetworkMessage chat(ChatRequest);
    chat.PushString("after");
    EXPECT_EQ(WaitForFrameOfType(ChatRequest, seen, kWaitMs), chat.Serialize());

    // The text log: the answer is the newest row, in black, below 39 red rows
    // of the system line, none wider than a row.
    const AreaRect rows{kTextLogX + 6.f, kTextLogY + 56.f, 232, kRowHeight * 40};
    const AreaRect newest{kTextLogX + 6.f, kTextLogY + 56.f + kRowHeight * 39, 232, kRowHeight};
    PixelBox red, answer;
    EXPECT_TRUE(WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            red = FindPixels(shot, rows, IsRed);
            answer = FindPixels(shot, newest, IsDark);
            return !answer.Empty() && answer.Width() < 120 && red.Height() > kRowHeight * 38 &&
                   red.bottom < newest.top;
        },
        kWaitMs))
        << "red rows " << red.left << "," << red.top << " " << red.Width() << " x " << red.Height() << "; newest row "
        << answer.Width() << " wide";
    EXPECT_LE(red.Width(), 212);
    EXPECT_GT(red.Width(), 180);

    EndClientSession(client);
}
