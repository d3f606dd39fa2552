// The renderer's frame against the same plan drawn the plain way (one
// picture, one tinted sprite, one text at a time; reference_frame.h): on a
// rich scene of the stand-in sheets (ground, objects and torches, tinted
// items, tinted monsters, characters in coloured clothes, target markers),
// lights off, lit by day, at dawn and at night, with every effect and
// overlay (soft and solid backdrops), and as a ghost, through the shaders and
// on the processor, the two pictures agree to one colour step in every
// pixel. Each case is also drawn a second time, from the copies the first
// drawing left.
#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <memory>
#include <string>

#include "reference_frame.h"
#include "render_fixture.h"
#include "state/game_options.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"
#include "support/dejavu_fonts.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "world/effects.h"
#include "world/message_lines.h"
#include "world/render/colorize.h"
#include "world/render/overlay_texture.h"
#include "world/render/picture_atlas.h"
#include "world/fonts.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"

namespace {
using namespace render_test;

const sf::Color kClear(40, 50, 65);
constexpr int64_t kLasting = 1'000'000'000;  // a bubble's expiry past every frame of the test

class FramePicture : public RenderWorldTest {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        RenderWorldTest::SetUp();
        ASSERT_TRUE(WriteStandInAssets(folder_.Path()));
        ASSERT_TRUE(LoadTextureSheets());
        ASSERT_TRUE(LoadDejaVuFonts());
        renderer_ = std::make_unique<sf::RenderTexture>();
        ASSERT_TRUE(renderer_->create(512, 512));
        ASSERT_TRUE(reference_.create(512, 512));
        GetGameOptions() = GameOptions{};
        GetMessageLines() = MessageLines{};
        ClearSpeechBubbles();
        InitEffects();
        ClearPictureAtlas();
        EmptyOverlayTexture();
        StageScene();
    }
    void TearDown() override {
        GetGameOptions() = GameOptions{};
        GetMessageLines() = MessageLines{};
        GetActiveEffects() = ActiveEffectTable{};
        ClearSpeechBubbles();
        ClearColorizeCache();
        ClearPictureAtlas();
        EmptyOverlayTexture();
        ReleaseLightingTarget();
        ShadersOff();
    }

    static uint16_t Item(bool (*test)(const ItemType&)) { return uint16_t(FindItem(test)); }

    // Every cell: ground, every other an object, every seventh a torch; a
    // creature of a tinted species, a character in coloured clothes or a
    // plain monster; ground items with tints and sparkles; target markers.
    void StageScene() {
        const uint16_t ground = uint16_t(GroundTile()), object = uint16_t(ObjectTileOnFloor());
        ASSERT_GT(ground, 0);
        ASSERT_GT(object, 0);
        const uint16_t kinds[] = {1, 3, 10, 20, 28, 33, 50, 63, 84, 2, 17, 96};
        const uint16_t legs = Item([](const ItemType& t) { return t.category == 8 && t.colour != 0 && t.colour != 9; });
        const uint16_t robe = Item([](const ItemType& t) { return t.category == 6 && t.colour != 0 && t.colour != 9; });
        VisibleCellTable& cells = GetVisibleCells();
        for (int i = 0; i < kScreenCellCount; ++i) {
            const auto c = size_t(i);
            SetCellTile(i, uint16_t(i % 7 == 0 ? 618 : (i % 2 == 0 ? object : ground)));
            if (i % 3 == 2) continue;  // some cells without a creature
            PutCreature(i, kinds[c % 12], uint16_t(i % 8), uint8_t(i % 9));
            CellAppearance& look = cells.appearance[c];
            look[15] = uint16_t(1 + i % 2);
            look[16] = uint16_t(1 + i % 30);
            look[0] = 28;
            look[2] = robe;
            look[3] = legs;
            cells.statusFlag1[c] = i % 5 == 0;
            cells.groundItem[c] = uint16_t(i % 4 == 0 ? 3 + i % 40 : 0);
            cells.creatureId[c] = uint16_t(i + 1);
            cells.creatureKey[c] = uint64_t(i + 1);
            SetObjectName(ObjectKey{uint16_t(i + 1), uint64_t(i + 1)}, "Walker " + std::to_string(i), false);
        }
        PutCreature(kPlayerScreenCell, 1, 3);
    }

    // Every kind of effect drawing in the 25 slots, every creature labelled
    // and carrying a health bar, a bubble over every ninth (one of them far
    // wider than the game area), eight message lines; or none of it.
    static void SetOverlays(bool on) {
        static const uint8_t kTypes[] = {92, 174, 91, 94, 95, 98, 149, 187, 99, 142, 143, 144, 100,
                                         145, 90, 96, 97, 146, 101, 124, 128, 133, 139, 140, 113};
        InitEffects();
        ActiveEffectTable& slots = GetActiveEffects();
        for (int k = 0; k < kEffectSlotCount; ++k) {
            const uint8_t cell = uint8_t(20 + 9 * k);
            slots[size_t(k)] =
                on ? ActiveEffect{uint16_t(100 + k), kTypes[k], uint8_t(cell + 3), cell, true} : ActiveEffect{};
        }
        GetGameOptions().namesOn = on ? 1 : 0;
        VisibleCellTable& cells = GetVisibleCells();
        ClearSpeechBubbles();
        for (int i = 0; i < kScreenCellCount; ++i) {
            cells.hp[size_t(i)] = on ? 40 : 0;
            cells.hpPercent[size_t(i)] = cells.drawType[size_t(i)] == 0 ? 0 : uint8_t(10 + i % 90);
            // One bubble too long for a picture of its own keeps to its glyphs.
            const std::string words = i == 10 ? std::string(60, 'W') + " and then some more words of a long speech"
                                              : "A few words over the head, " + std::to_string(i);
            if (on && i % 9 == 1) SetSpeechBubble(uint16_t(i + 1), words, kLasting);
        }
        GetMessageLines() = MessageLines{};
        for (int i = 0; on && i < kMessageLineCount; ++i)
            PushMessageLine("A message line at the foot of the game area " + std::to_string(i), i == 7, true, 0);
    }

    static void Prepare(sf::RenderTexture& target) {
        target.clear(kClear);
        target.setView(sf::View(sf::FloatRect(24, 24, 512, 512)));
    }

    // The plan of one frame drawn by the renderer and by the reference; the
    // renderer twice, the second time from its copies.
    void Compare(const std::string& name) { ComparePlan(name, Build(0, 0, now_ += 16)); }
    void ComparePlan(const std::string& name, const FramePlan& plan) {
        for (int drawing = 0; drawing < 2; ++drawing) {
            Prepare(*renderer_);
            DrawFramePlan(*renderer_, plan);
            Prepare(reference_);
            DrawReferenceFrame(reference_, plan);
            const sf::Image drawn = ReadPixels(*renderer_), want = ReadPixels(reference_);
            int differing = 0;
            std::string first;
            for (unsigned y = 0; y < 512; ++y)
                for (unsigned x = 0; x < 512; ++x) {
                    const sf::Color a = drawn.getPixel(x, y), b = want.getPixel(x, y);
                    if (Near(a, b, 1)) continue;
                    if (differing++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.r) + "," +
                                std::to_string(a.g) + "," + std::to_string(a.b) + " instead of " + std::to_string(b.r) +
                                "," + std::to_string(b.g) + "," + std::to_string(b.b);
                }
            EXPECT_EQ(differing, 0) << name << ", drawing " << drawing << "; first at " << first;
        }
    }

    const FramePlan& LastPlan() const { return plan_; }

    void CompareEveryCase(const std::string& path) {
        struct Case {
            const char* name;
            uint8_t lightingMode;
            bool overlays;
            bool clearText;
            bool ghost;
        };
        const Case cases[] = {
            {"lights off", 7, false, false, false}, {"lights by day", 0, false, false, false},
            {"half light", 2, false, false, false}, {"night", 4, false, false, false},
            {"night with every effect and overlay", 4, true, false, false},
            {"lights off with every overlay on solid boxes", 7, true, true, false},
            {"ghost with every overlay", 0, true, false, true},
        };
        for (const Case& c : cases) {
            GetPlayerState().lightingMode = c.lightingMode;
            GetPlayerState().isGhost = c.ghost;
            SetOverlays(c.overlays);
            GetGameOptions().clearText = c.clearText ? 1 : 0;
            Compare(path + ", " + c.name);
        }
    }

    TempWorkingFolder folder_;
    std::unique_ptr<sf::RenderTexture> renderer_;
    sf::RenderTexture reference_;
    uint64_t now_ = 1000;
};

TEST_F(FramePicture, TheFrameIsThePlainDrawingOfItsPlanThroughTheShaders) {
    LoadShaders();
    if (!IsShaderReady(kColorizeShader) || !IsShaderReady(kLightingShader) || !IsShaderReady(kGrayscaleShader))
        GTEST_SKIP() << "the graphics driver offers no shaders";
    CompareEveryCase("shaders");
}

TEST_F(FramePicture, TheFrameIsThePlainDrawingOfItsPlanOnTheProcessor) {
    ShadersOff();
    CompareEveryCase("processor");
}

// Torches flicker while the world stands still: the frame is lit again from
// the world layers kept from the frame before, and still shows its plan.
TEST_F(FramePicture, AFrameWhoseWorldStandsStillIsLitAgainFromItsKeptLayers) {
    LoadShaders();
    if (!IsShaderReady(kColorizeShader) || !IsShaderReady(kLightingShader)) GTEST_SKIP() << "no shaders";
    GetPlayerState().lightingMode = 4;
    SetOverlays(false);
    // No creature that moves by itself (a six-picture loop or a blink).
    VisibleCellTable& cells = GetVisibleCells();
    for (int i = 0; i < kScreenCellCount; ++i)
        if (cells.drawType[size_t(i)] == 17 || cells.drawType[size_t(i)] == 96) PutCreature(i, 3);
    int relitOnly = 0;
    FramePlan previous;
    for (int frame = 0; frame < 8; ++frame) {
        Compare("standing still, frame " + std::to_string(frame));
        const FramePlan& plan = LastPlan();
        if (frame > 0 && SameWorldLayers(plan, previous) && plan.lightFlicker != previous.lightFlicker) ++relitOnly;
        previous = plan;
    }
    EXPECT_GT(relitOnly, 0) << "no frame changed in its flicker alone";
}

// The world view makes a new game-area texture at each layout: the copies
// kept for the frames still reach a target made after the first is gone.
TEST_F(FramePicture, ATargetMadeAfterTheFirstIsGoneGetsEveryPicture) {
    ShadersOff();
    GetPlayerState().lightingMode = 4;
    SetOverlays(true);
    Compare("first target");
    renderer_ = std::make_unique<sf::RenderTexture>();
    ASSERT_TRUE(renderer_->create(512, 512));
    GetVisibleCells().appearance[kPlayerScreenCell][16] = 7;  // pictures not copied yet
    SetSpeechBubble(uint16_t(kPlayerScreenCell + 1), "Words not drawn before", kLasting);
    Compare("second target");
}

// Backdrops and outlines go out as one quad of their picture at whole
// pixels and part by part elsewhere: at whole and fractional places, too
// small for their edges, and too wide or too tall for a picture, over the
// frame's own overlays, they are the plain drawing.
TEST_F(FramePicture, BackdropsAndOutlinesOfEveryPlaceAndSizeAreThePlainDrawing) {
    ShadersOff();
    GetPlayerState().lightingMode = 7;
    SetOverlays(true);
    FramePlan plan = Build(0, 0, now_ += 16);
    struct Place {
        float x, y, w, h;
    };
    const Place places[] = {
        {60, 70, 40, 12},       // whole
        {120.5f, 90, 40, 12},   // half a pixel across
        {180, 110.25f, 33.75f, 12.5f},
        {240, 130, 0, 12},      // narrower than its edges
        {250, 160, 1, 1},       // outline of a single pixel
        {300, 160, 2, 2},       // outline without inside
        {24, 300, 600, 12},     // wider than a picture
        {340, 200, 40, 70},     // taller than a picture
    };
    for (const Place& p : places) {
        OverlayCommand shade;
        shade.kind = OverlayKind::kShade;
        shade.colour = sf::Color::Black;
        shade.x = p.x;
        shade.y = p.y;
        shade.w = p.w;
        shade.h = p.h;
        OverlayCommand outline = shade;
        outline.kind = OverlayKind::kFrame;
        outline.y += 30;
        plan.overlays.push_back(shade);
        plan.overlays.push_back(outline);
    }
    ComparePlan("backdrops and outlines", plan);
}

// An overlay texture without room for the frame's texts draws them from
// their fonts, its backdrops row by row and its markers from their sheet,
// and is emptied for the next frame.
TEST_F(FramePicture, OverlaysThatFindNoRoomAreDrawnAsBeforeAndTheNextFrameHasRoomAgain) {
    ShadersOff();
    GetPlayerState().lightingMode = 7;
    SetOverlays(true);
    GetPlayerState().isAttacking = true;
    GetPlayerState().targetCell = 100;
    const sf::Font& font = GetNameFont();
    font.getGlyph(U'W', 60, false);  // a glyph texture to copy from
    // Copies that fill the texture to its last row and column: below the
    // white square, seven rows of eight copies of 127 x 127 pixels, then a
    // row of eight of 127 x 124 (each a pixel apart).
    sf::Vector2i corner;
    for (int k = 0; k < 64; ++k) {
        const int h = k < 56 ? 123 : 120;
        ASSERT_TRUE(PlaceGlyph(font, 60, sf::IntRect(2 + k, 2, 123, h), corner)) << k;
    }
    // Drawn twice: the first time from the fonts, strips and sheet, the second
    // from the texture emptied at the start of the frame.
    Compare("overlay texture full, then emptied");
    EXPECT_TRUE(PlaceGlyph(font, 60, sf::IntRect(2, 200, 8, 8), corner));
}

}  // namespace
