// The built client draws what the server says over the world: the client runs
// as its own process under Xvfb, logs in to the loopback test server by typed
// keys, the server's world update puts a creature and a glowing effect on
// screen and a speech message from that creature follows; the screenshot of
// the game area shows the glow added onto the ground at the effect's cell,
// the creature's health bar under it and its words in a bubble above it.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-overlays";
constexpr uint16_t kSpeaker = 88;
constexpr uint8_t kGlowType = 92;  // an orange glow pulse, looping
const sf::Color kClearTextBox(16, 16, 16);

int CreatureCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}
int EffectCell() {
    InitScreenCellGeometry();
    return FindScreenCell(10, 16);
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
    update.creatures.clear();
    update.cellEffects.clear();
    update.directedEffects.clear();
    CreatureRecord gaper = StandingGaper(uint16_t(CreatureCell()), kSpeaker);
    gaper.hp = 25;  // of 50
    update.creatures.push_back(gaper);
    update.cellEffects.push_back({uint16_t(EffectCell()), 501, kGlowType});
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(WriteWorldUpdate(update));
    answers.push_back(SampleSpeech(kSpeaker, kGaperKind, "Well met, traveller"));
    return answers;
}

bool IsBox(sf::Color c) { return Near(c, kClearTextBox, 2); }
bool IsLight(sf::Color c) { return c.r > 150 && c.g > 150 && c.b > 150; }
}  // namespace

TEST(OverlaysProcess, AServersEffectAndSpeechShowOverTheWorld) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // Solid text boxes, so that the bubble's box has one colour to look for.
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home, "OPTION_CLEAR_TEXT=1\nOPTION_NAMES_ON=0\n"));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    const PictureRect effect = ScreenCellRect(EffectCell());
    const PictureRect speaker = ScreenCellRect(CreatureCell());
    const int glowX = kSceneAreaX + effect.left + effect.width / 2, glowY = kSceneAreaY + effect.top + (effect.height - 14) / 2;
    // The bubble stands above the speaker's cell, inside the game area.
    const AreaRect above{float(kSceneAreaX + speaker.left - 80), float(kSceneAreaY + speaker.top - 60),
                         float(speaker.width + 160), 60};
    sf::Image shot;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            return shot.getSize().x > 600 && !FindPixels(shot, above, IsBox).Empty();
        },
        kWaitMs))
        << "no speech bubble showed";
    // The pulse grows and fades in frames that follow the clock, so a picture
    // may catch it faint: it is read again until the pulse is at a strong
    // frame while the bubble still shows (the glow is checked on that picture
    // below); the bubble lasts 8 s, which a loaded machine may spend waiting.
    WaitUntil(
        [&] {
            shot = CaptureWindow(window);
            return shot.getSize().x > 600 && !FindPixels(shot, above, IsBox).Empty() &&
                   int(shot.getPixel(unsigned(glowX), unsigned(glowY)).r) > int(kSceneGround.r) + 60;
        },
        kWaitMs);
    const std::filesystem::path picture = std::filesystem::path(folder.Path()) / "overlays.png";
    shot.saveToFile(picture.string());

    // The glow is added onto the green ground: far more red than the ground has.
    const sf::Color glow = shot.getPixel(unsigned(glowX), unsigned(glowY));
    EXPECT_GT(int(glow.r), int(kSceneGround.r) + 60) << "no glow at the effect's cell";
    const sf::Color far = shot.getPixel(unsigned(glowX - 140), unsigned(glowY));
    EXPECT_TRUE(Near(far, kSceneGround)) << "the glow reaches too far";

    const PixelBox box = FindPixels(shot, above, IsBox);
    const PixelBox words = FindPixels(shot, {float(box.left), float(box.top), float(box.Width()), float(box.Height())},
                                      IsLight);
    EXPECT_FALSE(words.Empty()) << "the bubble holds no text";
    EXPECT_GT(words.Width(), 60);
    EXPECT_NEAR(box.CentreX(), float(kSceneAreaX + speaker.left) + float(speaker.width) / 2, 3);

    // Half of the 30-unit bar is green under the creature: 25 of 50 hp.
    const PixelBox bar = FindPixels(shot, {float(kSceneAreaX + speaker.left), float(kSceneAreaY + speaker.top),
                                           float(speaker.width), float(speaker.height + 20)},
                                    [](sf::Color c) { return Near(c, 0, 255, 0); });
    ASSERT_FALSE(bar.Empty()) << "no health bar";
    EXPECT_NEAR(bar.Width(), 13, 1);

    EndClientSession(client);
}
