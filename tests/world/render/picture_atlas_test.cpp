// The picture atlas: a picture is copied once, 1:1 from its sheet (a tinted
// one as the colorize pass tints it) and found again; a picture too large,
// or on a sheet that did not load, is not placed; the pages are bounded,
// a page idle long enough is emptied for new pictures while pages in use
// are not; and the atlas empties itself when the sheets load again or the
// colorize shader comes or goes.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "render_fixture.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "world/render/colorize.h"
#include "world/render/picture_atlas.h"
#include "world/render/sprite_commands.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"

namespace {
using namespace render_test;

class PictureAtlasTest : public testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ShadersOff();
        ClearPictureAtlas();
        // A sheet whose every pixel tells its place.
        sheet_.create(2600, 2600);
        for (unsigned y = 0; y < 2600; ++y)
            for (unsigned x = 0; x < 2600; ++x)
                sheet_.setPixel(x, y, sf::Color(uint8_t(x), uint8_t(y), uint8_t((x / 256) * 16 + y / 256), 255));
        ASSERT_TRUE(Sheet(SHEET_5150).loadFromImage(sheet_));
    }
    void TearDown() override {
        Sheet(SHEET_5150) = sf::Texture();
        ClearPictureAtlas();
        ClearColorizeCache();
    }
    static sf::Texture& Sheet(TextureSheetId sheet) { return const_cast<sf::Texture&>(GetSheetTexture(sheet)); }
    static SpriteCommand Picture(int left, int top, int w, int h) {
        std::vector<SpriteCommand> list;
        DrawSprite(list, SpritePart::kMonster, kNoCell, SHEET_5150, PictureRect{left, top, w, h}, 0, 0, false, 0);
        return list.front();
    }
    static SpriteCommand Tinted(int left, int top, int w, int h) {
        std::vector<SpriteCommand> list;
        DrawSprite(list, SpritePart::kMonster, kNoCell, SHEET_5150, PictureRect{left, top, w, h}, 0, 0, true, 5);
        return list.front();
    }
    // The pixels of a spot's picture as the page holds them.
    static sf::Image Copied(const AtlasSpot& spot, int w, int h) {
        const sf::Image page = AtlasPageTexture(spot.page).copyToImage();
        sf::Image out;
        out.create(unsigned(w), unsigned(h));
        out.copy(page, 0, 0, sf::IntRect(spot.left, spot.top, w, h));
        return out;
    }
    sf::Image sheet_;
};

bool SameImages(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize()) return false;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
    return true;
}

TEST_F(PictureAtlasTest, APictureIsCopiedOnceAsItsSheetHoldsItAndATintedOneAsTheColorizePassTintsIt) {
    AtlasSpot plain, again, tinted;
    ASSERT_TRUE(PlaceInAtlas(Picture(300, 700, 60, 90), plain));
    ASSERT_TRUE(PlaceInAtlas(Picture(300, 700, 60, 90), again));
    EXPECT_EQ(again.page, plain.page);
    EXPECT_EQ(again.left, plain.left);
    EXPECT_EQ(again.top, plain.top);
    ASSERT_TRUE(PlaceInAtlas(Tinted(300, 700, 60, 90), tinted));
    EXPECT_EQ(AtlasPictureCount(), 2u);

    sf::Image want;
    want.create(60, 90);
    want.copy(sheet_, 0, 0, sf::IntRect(300, 700, 60, 90));
    EXPECT_TRUE(SameImages(Copied(plain, 60, 90), want));
    const SpriteCommand command = Tinted(300, 700, 60, 90);
    ColorizeImage(want, command.tint.colour, command.tint.skipThreshold, command.preserveRed);
    EXPECT_TRUE(SameImages(Copied(tinted, 60, 90), want));
}

TEST_F(PictureAtlasTest, APictureTooLargeOrOnASheetThatDidNotLoadIsNotPlaced) {
    AtlasSpot spot;
    EXPECT_FALSE(PlaceInAtlas(Picture(0, 0, kAtlasMostPictureSize + 1, 20), spot));
    EXPECT_TRUE(PlaceInAtlas(Picture(0, 0, kAtlasMostPictureSize, 20), spot));
    // A sheet an earlier test of the same process may have loaded.
    Sheet(SHEET_5148) = sf::Texture();
    std::vector<SpriteCommand> list;
    DrawSprite(list, SpritePart::kMonster, kNoCell, SHEET_5148, PictureRect{0, 0, 20, 20}, 0, 0, false, 0);
    EXPECT_FALSE(PlaceInAtlas(list.front(), spot));
}

TEST_F(PictureAtlasTest, FullPagesMakeRoomOnlyFromAPageLeftIdleLongEnough) {
    constexpr int kSide = 500;  // a pixel apart
    constexpr int kOnAPage = int(kAtlasPageWidth) / (kSide + 1) * (int(kAtlasPageHeight) / (kSide + 1));
    int placedCount = 0;
    AtlasSpot spot;
    // Distinct pictures until none fits: every page full.
    for (int i = 0; i < kAtlasPageLimit * kOnAPage + 8; ++i)
        if (PlaceInAtlas(Picture(i % 5 * 10, i / 5 * 10, kSide, kSide), spot)) ++placedCount;
    EXPECT_EQ(placedCount, kAtlasPageLimit * kOnAPage);
    EXPECT_EQ(AtlasPageCount(), kAtlasPageLimit);

    // The next frames use only the pictures of one page (the first picture's).
    AtlasSpot first;
    ASSERT_TRUE(PlaceInAtlas(Picture(0, 0, kSide, kSide), first));
    for (uint64_t f = 0; f + 1 < kAtlasIdleFrames; ++f) {
        BeginAtlasFrame();
        ASSERT_TRUE(PlaceInAtlas(Picture(0, 0, kSide, kSide), spot));
        EXPECT_FALSE(PlaceInAtlas(Picture(1000, 1000, 100, 100), spot));
    }
    BeginAtlasFrame();
    ASSERT_TRUE(PlaceInAtlas(Picture(0, 0, kSide, kSide), spot));
    // The other pages have been idle long enough now: one is emptied.
    AtlasSpot fresh;
    ASSERT_TRUE(PlaceInAtlas(Picture(1000, 1000, 100, 100), fresh));
    EXPECT_NE(fresh.page, first.page);
    EXPECT_EQ(AtlasPageCount(), kAtlasPageLimit);
    EXPECT_EQ(AtlasPictureCount(), size_t((kAtlasPageLimit - 1) * kOnAPage + 1));
    sf::Image want;
    want.create(100, 100);
    want.copy(sheet_, 0, 0, sf::IntRect(1000, 1000, 100, 100));
    EXPECT_TRUE(SameImages(Copied(fresh, 100, 100), want));
}

TEST_F(PictureAtlasTest, TheAtlasEmptiesWhenTheSheetsLoadAgainOrTheColorizeShaderChanges) {
    AtlasSpot spot;
    ASSERT_TRUE(PlaceInAtlas(Picture(0, 0, 30, 30), spot));
    {
        TempWorkingFolder empty;
        LoadTextureSheets();  // none there: every sheet empty
    }
    ASSERT_TRUE(Sheet(SHEET_5150).loadFromImage(sheet_));
    ASSERT_TRUE(PlaceInAtlas(Picture(0, 0, 30, 30), spot));
    EXPECT_EQ(AtlasPictureCount(), 1u);

    // With the colorize shader on, and off again.
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    ASSERT_TRUE(WriteStandInAssets(folder.Path()));
    LoadShaders();
    if (!IsShaderReady(kColorizeShader)) GTEST_SKIP() << "the graphics driver offers no shaders";
    ASSERT_TRUE(PlaceInAtlas(Picture(40, 0, 30, 30), spot));
    EXPECT_EQ(AtlasPictureCount(), 1u);
    ShadersOff();
    ASSERT_TRUE(PlaceInAtlas(Picture(80, 0, 30, 30), spot));
    EXPECT_EQ(AtlasPictureCount(), 1u);
}

}  // namespace
