// Overlays drawn under Xvfb and read back: a speech bubble's box and text
// over its speaker, a health bar's fill and frame under a creature, and a
// highlighted message line at the bottom of the game area, in the DejaVu
// stand-in fonts.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>

#include "render_fixture.h"
#include "shell/base/clock.h"
#include "state/game_options.h"
#include "state/speech_bubbles.h"
#include "support/dejavu_fonts.h"
#include "support/pixel_region.h"
#include "support/x_display_hold.h"
#include "world/message_lines.h"
#include "world/render/overlays.h"

namespace {

// A line spoken now shows in its bubble for 8 s.
int64_t SpokenNowExpiry() { return static_cast<int64_t>(NowMs()) + 8000; }
using namespace render_test;

const sf::Color kClear(40, 50, 65);
const sf::Color kClearTextBox(16, 16, 16);

class OverlayPixels : public RenderWorldTest {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        RenderWorldTest::SetUp();
        ASSERT_TRUE(LoadDejaVuFonts());
        GetGameOptions() = GameOptions{};
        GetGameOptions().namesOn = 0;
        GetGameOptions().clearText = 1;  // solid boxes: their colour can be read exactly
        GetMessageLines() = MessageLines{};
        ClearSpeechBubbles();
        ASSERT_TRUE(target_.create(512, 512));
    }
    void TearDown() override {
        GetGameOptions() = GameOptions{};
        GetMessageLines() = MessageLines{};
        ClearSpeechBubbles();
    }
    sf::Image Frame() {
        target_.clear(kClear);
        target_.setView(sf::View(sf::FloatRect(24, 24, 512, 512)));
        RenderWorld(target_, 0, 0);
        return ReadPixels(target_);
    }
    // The plan's command of a part, in texture pixels (view space less 24).
    const OverlayCommand& Find(OverlayPart part) const {
        for (const OverlayCommand& c : LastFramePlan().overlays)
            if (c.part == part) return c;
        static const OverlayCommand none;
        ADD_FAILURE() << "no overlay of part " << int(part);
        return none;
    }
    static AreaRect InTexture(const OverlayCommand& c) { return {c.x - 24, c.y - 24, c.w, c.h}; }
    sf::RenderTexture target_;
};

bool IsLight(sf::Color c) { return c.r > 150 && c.g > 150 && c.b > 150; }
bool IsRed(sf::Color c) { return c.r > 150 && c.g < 80 && c.b < 80; }

TEST_F(OverlayPixels, ABubbleShowsItsLightTextOnItsBoxOverTheSpeaker) {
    const int cell = FindScreenCell(12, 12);
    PutCreature(cell, 3);
    GetVisibleCells().creatureId[size_t(cell)] = 12;
    SetSpeechBubble(12, "Hello there", SpokenNowExpiry());
    const sf::Image image = Frame();
    const OverlayCommand& box = Find(OverlayPart::kBubbleBackdrop);
    const AreaRect area = InTexture(box);
    // The box's corners are its own colour; the text lies light inside it.
    EXPECT_TRUE(RegionIs(image, {area.left, area.top, 2, 2}, kClearTextBox));
    EXPECT_TRUE(RegionIs(image, {area.left + area.width - 2, area.top + area.height - 2, 2, 2}, kClearTextBox));
    const PixelBox text = FindPixels(image, area, IsLight);
    ASSERT_FALSE(text.Empty());
    EXPECT_GT(text.Width(), 40);
    // Nothing light outside the box, above the speaker.
    const PictureRect g = ScreenCellRect(cell);
    EXPECT_TRUE(FindPixels(image, {float(g.left - 24), area.top - 20, float(g.width), 18}, IsLight).Empty());
    EXPECT_LT(area.top + area.height, float(g.top - 24));
}

TEST_F(OverlayPixels, AHealthBarIsFilledByItsHpInsideABlackFrame) {
    const int cell = FindScreenCell(12, 12);
    PutCreature(cell, 3, 0, kStandingStill, 50);
    GetVisibleCells().hp[size_t(cell)] = 20;
    const sf::Image image = Frame();
    const CellRect bar = StatusBarRect()[size_t(cell)];
    const float x = float(bar.x - 24), y = float(bar.y - 24);
    EXPECT_TRUE(RegionIs(image, {x + 1, y + 1, 13, float(bar.h - 3)}, sf::Color(0, 255, 0)));
    EXPECT_TRUE(RegionIs(image, {x + 16, y + 1, 13, float(bar.h - 3)}, kClear));  // the empty half
    EXPECT_TRUE(RegionIs(image, {x, y, 30, 1}, sf::Color::Black));                  // the frame
    EXPECT_TRUE(RegionIs(image, {x, y + float(bar.h - 2), 30, 1}, sf::Color::Black));
    EXPECT_TRUE(RegionIs(image, {x + 29, y, 1, float(bar.h - 1)}, sf::Color::Black));
}

TEST_F(OverlayPixels, AHighlightedMessageLineIsRedAtTheBottomOfTheGameArea) {
    PushMessageLine("You must wait to perform another action.", true, true, 0);
    const sf::Image image = Frame();
    const AreaRect area = InTexture(Find(OverlayPart::kMessageBackdrop));
    EXPECT_EQ(area.left, 1);
    EXPECT_GT(area.top, 440);
    EXPECT_TRUE(RegionIs(image, {area.left, area.top, 2, 2}, kClearTextBox));
    const PixelBox red = FindPixels(image, area, IsRed);
    ASSERT_FALSE(red.Empty());
    EXPECT_LE(red.left, 6);
    EXPECT_GT(red.Width(), 150);
    EXPECT_TRUE(FindPixels(image, {0, 0, 512, area.top}, IsRed).Empty());
}
// What the game area shows of a bubble wider than it and of a message line
// longer than it, drawn from the parts of their texts kept, is what their
// whole texts drew.
TEST_F(OverlayPixels, AWideBubbleAndALongMessageLineShowWhatTheirWholeTextsShowed) {
    GetGameOptions().clearText = 0;  // the soft backdrops too
    std::string text;
    for (int i = 0; text.size() < 4096; ++i) text += i % 3 == 0 ? "AVAWAY To Tea " : "w\xC3\xA9lcome, Yo! ";
    text.resize(4096);
    for (const int cell : {FindScreenCell(12, 12), 0}) {
        SCOPED_TRACE(cell);
        ClearSpeechBubbles();
        GetMessageLines() = MessageLines{};
        PutCreature(cell, 3);
        GetVisibleCells().creatureId[size_t(cell)] = 13;
        SetSpeechBubble(13, text, SpokenNowExpiry());
        PushMessageLine(text, false, true, 0);
        Frame();
        const OverlayList kept = LastFramePlan().overlays;
        OverlayList whole;
        const BubbleTextPiece& first = GetSpeechBubbles()[0].measure.pieces.at(0);
        std::vector<int16_t> bubbleCells;  // each speaker's cell, whose first piece stands for the text
        for (OverlayCommand c : kept) {
            if (c.part == OverlayPart::kBubbleText) {
                if (std::find(bubbleCells.begin(), bubbleCells.end(), c.cell) != bubbleCells.end()) continue;
                EXPECT_LT(c.text.size(), 1024u);
                c.x -= first.x;
                c.y -= first.y;
                c.text = text;
                bubbleCells.push_back(c.cell);
            }
            if (c.part == OverlayPart::kMessageText) {
                EXPECT_LT(c.text.size(), 200u);
                c.text = text;
            }
            whole.push_back(c);
        }
        const auto draw = [&](const OverlayList& list) {
            target_.clear(kClear);
            target_.setView(sf::View(sf::FloatRect(24, 24, 512, 512)));
            SubmitOverlays(target_, list);
            return ReadPixels(target_);
        };
        const sf::Image a = draw(kept), b = draw(whole);
        ASSERT_EQ(a.getSize(), b.getSize());
        EXPECT_TRUE(std::equal(a.getPixelsPtr(), a.getPixelsPtr() + 4 * 512 * 512, b.getPixelsPtr()));
        EXPECT_FALSE(FindPixels(a, {0, 0, 512, 512}, IsLight).Empty());
    }
}
}  // namespace
