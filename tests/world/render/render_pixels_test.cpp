// Frames drawn under Xvfb and read back: the ground and a creature where the
// cells put them, the step scroll sliding the ground under the player, the
// night and the ghost's grey, and the shader passes against their processor
// forms on the same scene.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <filesystem>
#include <string>

#include "data/sprite_frames.h"
#include "render_fixture.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "world/render/colorize.h"
#include "world/render/frame_submit.h"
#include "world/render/picture_atlas.h"
#include "world/render/picture_sheets.h"
#include "world/render/sprite_commands.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"

namespace {
using namespace render_test;

// Three colours far apart, so a pixel read back tells whether it shows the background, the ground
// or a creature.
const sf::Color kClear(40, 50, 65);
const sf::Color kGround(0, 200, 0);
const sf::Color kMonster(220, 40, 40);

// Draws whole frames into a 512 by 512 target and reads them back. Shaders are off at the start,
// so a test sees the processor's results until it turns them on itself.
class RenderPixels : public RenderWorldTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from this function only. A derived SetUp that calls this one goes on
        // running and has to ask IsSkipped() itself.
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        RenderWorldTest::SetUp();
        ShadersOff();
        // The colorize cache and the atlas outlast a single test, and pictures made from an
        // earlier test's sheets must not turn up here.
        ClearColorizeCache();
        ClearPictureAtlas();
        ASSERT_TRUE(target_.create(512, 512));
    }
    void TearDown() override {
        // The sheets are shared by the whole process, so they are emptied again for the tests that
        // follow.
        for (int s = 0; s < SHEET_COUNT; ++s) Sheet(TextureSheetId(s)) = sf::Texture();
        ClearColorizeCache();
        ClearPictureAtlas();
        ReleaseLightingTarget();
        ShadersOff();
    }
    // Gives write access to the very texture the renderer reads, so a test can put its own picture
    // in a sheet.
    static sf::Texture& Sheet(TextureSheetId sheet) { return const_cast<sf::Texture&>(GetSheetTexture(sheet)); }
    // A sheet of one colour, large enough for every rectangle cut from it.
    static void StageSheet(TextureSheetId sheet, sf::Color colour) {
        sf::Image image;
        image.create(2600, 2600, colour);
        ASSERT_TRUE(Sheet(sheet).loadFromImage(image));
    }
    // A ground tile on sheet 5128.
    static uint16_t Ground() {
        return uint16_t(FindId(1, kTileDefCount - 1, [](int id) {
            const TileDef& d = GetTileDef(id);
            return d.isObject == 0 && d.width > 0 && d.water == 0 && TileSheetFor(int32_t(d.sheet), false) == SHEET_5128;
        }));
    }
    sf::Image Frame(int32_t offsetX = 0, int32_t offsetY = 0) {
        target_.clear(kClear);
        // The view's top left is (offsetX + 24, offsetY + 24), so that point of view space becomes
        // pixel (0, 0). At() below undoes the same shift and must be given the same offsets.
        target_.setView(sf::View(sf::FloatRect(float(offsetX + 24), float(offsetY + 24), 512, 512)));
        RenderWorld(target_, offsetX, offsetY);
        return ReadPixels(target_);
    }
    // The texture pixel of a view-space point.
    static sf::Color At(const sf::Image& image, int vx, int vy, int32_t offsetX = 0, int32_t offsetY = 0) {
        // View-space x 280 with an offset of 16 is pixel 240. A point outside the picture answers
        // Transparent, which a caller can test for, instead of reading beyond the image.
        const int x = vx - offsetX - 24, y = vy - offsetY - 24;
        if (x < 0 || y < 0 || x >= int(image.getSize().x) || y >= int(image.getSize().y)) return sf::Color::Transparent;
        return image.getPixel(unsigned(x), unsigned(y));
    }
    static PictureRect Box(int cell) { return ScreenCellRect(cell); }

    sf::RenderTexture target_;
};

TEST_F(RenderPixels, TheGroundAndACreatureShowWhereTheirCellsAre) {
    StageSheet(SHEET_5128, kGround);
    StageSheet(SHEET_5150, kMonster);
    const uint16_t ground = Ground();
    ASSERT_GT(ground, 0);
    for (int i = 0; i < kScreenCellCount; ++i) SetCellTile(i, ground);
    PutCreature(111, 3);
    const sf::Image image = Frame();

    const PictureRect empty = Box(104);
    EXPECT_TRUE(Near(At(image, empty.left + empty.width / 2, empty.top + empty.height / 2), kGround));
    const CellRect drawn = CellDrawRect()[111];  // its height is 24 short of the picture's
    ASSERT_GT(image.getSize().x, 0u);
    SCOPED_TRACE(testing::Message() << "drawn " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h);
    EXPECT_TRUE(Near(At(image, drawn.x + drawn.w / 2, drawn.y + drawn.h / 2), kMonster));
    // The creature's picture is all there is of red, and exactly its size.
    const PixelBox red = FindPixels(image, {0, 0, 512, 512}, [](sf::Color c) { return Near(c, kMonster); });
    // PutCreature leaves the facing at 0, so this is the picture to expect. Comparing the box of
    // red pixels with its size catches a picture that is cut off, stretched or drawn twice in
    // different places.
    const PictureRect picture = CreatureFrame(3, 0, 0);
    EXPECT_EQ(red.Width(), picture.width);
    EXPECT_EQ(red.Height(), picture.height);
    // The box is in picture pixels and the cell's rectangle in view space; with no scroll they
    // differ by just the 24 pixel border.
    EXPECT_EQ(red.left, drawn.x - 24);
    EXPECT_EQ(red.top, drawn.y - 24);
}

TEST_F(RenderPixels, DuringAStepScrollTheGroundSlidesAndThePlayerStaysInPlace) {
    StageSheet(SHEET_5128, kGround);
    StageSheet(SHEET_5150, kMonster);
    // A screen full of ground would look alike at any offset; a single patch has edges that can be
    // followed.
    SetCellTile(104, Ground());  // one patch of ground, away from the player
    PutCreature(kPlayerScreenCell, 3);
    auto green = [](sf::Color c) { return Near(c, kGround); };
    auto red = [](sf::Color c) { return Near(c, kMonster); };
    const sf::Image still = Frame(0, 0);
    const PixelBox ground0 = FindPixels(still, {0, 0, 512, 512}, green);
    const PixelBox player0 = FindPixels(still, {0, 0, 512, 512}, red);
    ASSERT_FALSE(ground0.Empty());
    ASSERT_FALSE(player0.Empty());
    // The view moves by the offsets, so ground fixed in view space moves the other way: ox = 16
    // shifts the patch 16 pixels left, ox = -24 shifts it 24 right. The player has to be drawn
    // moved along with the view to keep his pixels. The patch must stay clear of the picture's
    // edge, or its left and top would no longer tell the shift.
    for (const auto& [ox, oy] : {std::pair{16, 16}, std::pair{-24, 0}, std::pair{0, 24}}) {
        const sf::Image moving = Frame(ox, oy);
        const PixelBox ground = FindPixels(moving, {0, 0, 512, 512}, green);
        const PixelBox player = FindPixels(moving, {0, 0, 512, 512}, red);
        SCOPED_TRACE(testing::Message() << "offsets " << ox << "," << oy);
        EXPECT_EQ(ground.left, ground0.left - ox);
        EXPECT_EQ(ground.top, ground0.top - oy);
        EXPECT_EQ(player.left, player0.left);
        EXPECT_EQ(player.top, player0.top);
    }
}

TEST_F(RenderPixels, NightDarkensTheGroundAndAGhostSeesItGrey) {
    StageSheet(SHEET_5128, kGround);
    for (int i = 0; i < kScreenCellCount; ++i) SetCellTile(i, Ground());
    const PictureRect cell = Box(110);
    const int x = cell.left + cell.width / 2, y = cell.top + cell.height / 2;

    GetPlayerState().lightingMode = 4;  // night: 0.15
    // Green 200 times 0.15 is 30; red and blue are 0 and stay so.
    EXPECT_TRUE(Near(At(Frame(), x, y), 0, 30, 0, 1));
    GetPlayerState().isGhost = true;  // no lighting; grey
    const sf::Color grey = At(Frame(), x, y);
    // Only green counts here, with its luma weight 0.587: 0.4604 after scaling, 0.4644 after the
    // contrast of 0.9 around the middle, so v is 118. Night mode is still set; had it darkened the
    // ground to 30 first, the grey would be about 28.
    const int v = int(((0.587 * 200 / 255 - 0.5) * 0.9 + 0.5) * 255);
    EXPECT_TRUE(Near(grey, v, v, v, 1)) << int(grey.r) << "," << int(grey.g) << "," << int(grey.b);
}

// ---- The shader passes against the processor ------------------------------

class ShaderAgainstProcessor : public RenderPixels {
protected:
    void SetUp() override {
        RenderPixels::SetUp();
        // The base may have skipped for want of a display, and the rest of this function would
        // still run.
        if (IsSkipped()) return;
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
        ASSERT_TRUE(WriteStandInAssets(folder_.Path()));
        // The sheets are read from the working folder, so the assets have to be written first.
        ASSERT_TRUE(LoadTextureSheets());
    }
    // All three shaders are required, since a missing one would have the processor form compared
    // with itself. The skip leaves only this helper: each caller must check IsSkipped() and
    // return.
    void ShadersOn() {
        LoadShaders();
        if (!IsShaderReady(kColorizeShader) || !IsShaderReady(kLightingShader) || !IsShaderReady(kGrayscaleShader))
            GTEST_SKIP() << "the graphics driver offers no shaders";
    }
    // A scene with every layer: ground, objects, torches, items, creatures
    // tinted by species and characters in coloured clothes.
    void StageScene() {
        const uint16_t ground = Ground();
        // Ground goes down first because the torches then replace the tile of their cells.
        for (int i = 0; i < kScreenCellCount; ++i) SetCellTile(i, ground);
        for (int i : {60, 95, 130, 165}) SetCellTile(i, 618);  // torches
        const uint16_t kinds[] = {3, 10, 20, 28, 40, 63};
        // The creatures stand on cells 70, 90, 110, 130, 150 and 170 with facings 0 to 5; the one
        // on 130 shares its cell with a torch.
        for (int k = 0; k < 6; ++k) PutCreature(70 + 20 * k, kinds[k], uint16_t(k));
        PutCreature(kPlayerScreenCell, 1, 3);
        CellAppearance& a = GetVisibleCells().appearance[kPlayerScreenCell];
        a[15] = 1;
        a[16] = 2;  // red hair
        a[3] = uint16_t(FindItem([](const ItemType& t) { return t.category == 8 && t.colour != 0 && t.colour != 9; }));
        GetVisibleCells().groundItem[140] = 3;  // tinted, sparkling
    }
    TempWorkingFolder folder_;
};

// Counts the pixels whose channels differ by more than the tolerance.
int Differing(const sf::Image& a, const sf::Image& b, int tolerance) {
    // Both images must have the same size, as only a's is looked at and getPixel does not check. A
    // pixel counts once, however many of its channels are off.
    int count = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            if (!Near(a.getPixel(x, y), b.getPixel(x, y), tolerance)) ++count;
    return count;
}

TEST_F(ShaderAgainstProcessor, TheSameSceneLooksTheSameOnBothPaths) {
    StageScene();
    struct Case {
        const char* name;
        uint8_t mode;
        bool ghost;
    };
    for (const Case& c : {Case{"lights by day", 0, false}, Case{"night", 4, false}, Case{"half light", 2, false},
                          Case{"ghost", 0, true}}) {
        GetPlayerState().lightingMode = c.mode;
        GetPlayerState().isGhost = c.ghost;
        // The case before left the shaders on, so each case has to turn them off again for its
        // processor frame.
        ShadersOff();
        ClearColorizeCache();
        ResetLightFlicker();
        InitPictureTables(0, 512, 640);
        ResetRenderResults();
        const sf::Image processor = Frame();
        ShadersOn();
        if (IsSkipped()) return;
        // Flicker, animation counters and results go back to the same start as before the first
        // frame. Otherwise the second frame could show a later animation step, and the images
        // would differ for reasons that have nothing to do with the shaders.
        ResetLightFlicker();
        InitPictureTables(0, 512, 640);
        ResetRenderResults();
        const sf::Image shader = Frame();
        // Rounding differs between the two: a channel may be one or two off.
        EXPECT_LE(Differing(processor, shader, 3), 512 * 512 / 200) << c.name;
    }
}

}  // namespace

namespace {
TEST_F(ShaderAgainstProcessor, TheShaderLightsThirtyTwoLightsAndTheProcessorAllOfThem) {
    const uint16_t ground = Ground();
    for (int i = 0; i < kScreenCellCount; ++i) SetCellTile(i, ground);
    // 33 torches in cell order; the last one's light must fall inside the picture.
    std::vector<int> torches;
    // Every third cell from 0 to 96 makes 33 torches, one more than the shader takes.
    for (int i = 0; i < kScreenCellCount && torches.size() < 33; i += 3) torches.push_back(i);
    for (int cell : torches) SetCellTile(cell, 618);
    GetPlayerState().lightingMode = 4;  // night
    const sf::Image processor = Frame();
    // One light per torch is what makes index 32 the first light beyond the shader's limit; with
    // any other count the comparison below would prove nothing.
    ASSERT_EQ(LastFramePlan().lights.size(), 33u);
    // Copied out now, because the next Frame() draws a new plan.
    const LightSource last = LastFramePlan().lights[32];
    ShadersOn();
    if (IsSkipped()) return;
    ResetLightFlicker();
    const sf::Image shader = Frame();
    const sf::Color lit = At(processor, last.x, last.y), unlit = At(shader, last.x, last.y);
    ASSERT_NE(lit, sf::Color::Transparent) << "the 33rd light lies outside the picture";
    // The sums of the three channels are compared. The margin of 60 is far above the small
    // rounding differences between the two forms, so only a light that is really absent can meet
    // it.
    EXPECT_GT(int(lit.r) + lit.g + lit.b, int(unlit.r) + unlit.g + unlit.b + 60);
    // Away from it the two agree.
    const LightSource first = LastFramePlan().lights[0];
    EXPECT_TRUE(Near(At(processor, first.x, first.y), At(shader, first.x, first.y), 3));
}
}  // namespace

namespace {
// Tinted sprites one after another: each keeps its own tint, threshold and
// red rule, also where it differs from the one before in one of them only.
TEST_F(ShaderAgainstProcessor, TintedSpritesInARowTakeEachTheirOwnTintThresholdAndRedRule) {
    ShadersOn();
    if (IsSkipped()) return;
    sf::Image grey;  // luma 0.588: tinted below a threshold of 0.97, kept at 0.46
    grey.create(64, 64, sf::Color(150, 150, 150));
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 32; x < 64; ++x) grey.setPixel(x, y, sf::Color(200, 150, 150));  // a red detail
    ASSERT_TRUE(Sheet(SHEET_5150).loadFromImage(grey));

    const TintColour green{0.34f, 1, 0.18f}, red{1.75f, 0, 0};
    struct Case {
        TintColour tint;
        float threshold;
        bool preserveRed;
    };
    // From each case to the next exactly one value changes: threshold, tint, threshold, red rule,
    // tint. If sprites were joined into one draw without comparing all three, one of them would
    // show its neighbour's value.
    const Case cases[] = {{green, 0.97f, false}, {green, 0.46f, false}, {red, 0.46f, false},
                          {red, 0.97f, false},   {red, 0.97f, true},    {green, 0.97f, true}};
    FramePlan plan;
    for (int k = 0; k < 6; ++k)
        DrawColorizedSprite(plan.world, SpritePart::kMonster, kNoCell, SHEET_5150, PictureRect{0, 0, 64, 64}, 70 * k, 0,
                            cases[k].preserveRed, cases[k].tint, cases[k].threshold);
    target_.clear(sf::Color::Black);
    // In the default view a sprite's position is its pixel, without the 24 pixel border. The
    // sprites are submitted directly, so no lighting or grey changes their colours.
    target_.setView(target_.getDefaultView());
    SubmitSprites(target_, plan, plan.world);
    const sf::Image drawn = ReadPixels(target_);
    for (int k = 0; k < 6; ++k) {
        sf::Image expected = grey;
        // The processor's tint of the same picture is the measure, made from an untouched copy for
        // each case.
        ColorizeImage(expected, cases[k].tint, cases[k].threshold, cases[k].preserveRed);
        // Column 10 lies in the grey half and column 50 in the red one, so the red rule is seen
        // both where it matters and where it does not. For sprite 2 these are pixels 150 and 190
        // of the drawn picture.
        for (unsigned x : {10u, 50u}) {
            const sf::Color want = expected.getPixel(x, 10), got = drawn.getPixel(unsigned(70 * k) + x, 10);
            EXPECT_TRUE(Near(got, want, 1)) << "sprite " << k << " at " << x << ": " << int(got.r) << "," << int(got.g)
                                            << "," << int(got.b);
        }
    }
}
}  // namespace
