// The pictures of backdrops and outlines, which can be drawn part by part
// without them, take at most their share of the overlay texture and never
// make it run full: the copies that have no other form keep their room.
#include <gtest/gtest.h>

#include <SFML/System/Vector2.hpp>

#include <cstdint>

#include "support/x_display_hold.h"
#include "world/render/overlay_texture.h"

namespace {

class OverlayTextureShare : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        EmptyOverlayTexture();
    }
    void TearDown() override { EmptyOverlayTexture(); }
};

TEST_F(OverlayTextureShare, BackdropAndOutlinePicturesTakeTheirShareAndLeaveTheRestOpen) {
    // The largest backdrops a picture is made for, each of its own width.
    const int32_t rows = kMostTextPictureHeight;
    const int64_t share = int64_t{kOverlayTextureSize} * kOverlayTextureSize / kShapePictureShare;
    sf::Vector2i first, corner;
    int placed = 0;
    int64_t texels = 0;
    for (int32_t width = kMostTextPictureWidth; width > kMostTextPictureWidth - 40; --width) {
        if (!PlaceShadePicture(rows, width, corner)) break;
        if (placed++ == 0) first = corner;
        texels += int64_t{width} * rows;
    }
    EXPECT_LE(texels, share);
    EXPECT_GT(texels + int64_t{kMostTextPictureWidth} * rows, share) << "stopped before its share was taken";
    // The share is spent for outlines too; what was placed is found again.
    EXPECT_FALSE(PlaceFramePicture(kMostTextPictureWidth, rows, corner));
    ASSERT_TRUE(PlaceShadePicture(rows, kMostTextPictureWidth, corner));
    EXPECT_EQ(corner, first);
    // The texture has not run full: other copies still find room, and the
    // next frame keeps every copy.
    const uint64_t generation = OverlayTextureGeneration();
    EXPECT_TRUE(PlaceShadeColumns(rows, corner));
    BeginOverlayFrame();
    EXPECT_EQ(OverlayTextureGeneration(), generation);
    // Emptied, the texture gives the share again.
    EmptyOverlayTexture();
    EXPECT_TRUE(PlaceShadePicture(rows, kMostTextPictureWidth, corner));
}

TEST_F(OverlayTextureShare, PicturesAreMadeOnlyForShapesThatFitOne) {
    sf::Vector2i corner;
    EXPECT_FALSE(PlaceShadePicture(20, 5, corner)) << "narrower than its two edges";
    EXPECT_TRUE(PlaceShadePicture(20, 6, corner));
    EXPECT_FALSE(PlaceShadePicture(kMostTextPictureHeight + 1, 40, corner));
    EXPECT_FALSE(PlaceShadePicture(20, kMostTextPictureWidth + 1, corner));
    EXPECT_FALSE(PlaceFramePicture(1, 5, corner));
    EXPECT_TRUE(PlaceFramePicture(2, 2, corner));
    EXPECT_FALSE(PlaceFramePicture(kMostTextPictureWidth + 1, 4, corner));
}

}  // namespace
