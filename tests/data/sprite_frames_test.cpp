/*
 * Checks the rectangles, given as {left, top, width, height}, that the lookups return for
 * characters, creatures, effects, ground items and overlays, along with some sheet numbers, tints
 * and sparkle flags. Equipment goes through two steps: a Find function turns item ids into an
 * index, and a Get function turns the index into a table of frames. Lookups that miss are expected
 * to give an empty rectangle or a record with no frames. The fallback creature and the sparkle
 * also keep a running frame index, which their tests reset before stepping it.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/graphics_tables.h"
#include "data/screen_geometry.h"
#include "data/sprite_frames.h"

namespace {
// The tables are built once and shared by all tests of the suite, so a test that changes running
// state must set its own starting point.
class SpriteTest : public ::testing::Test {
protected:
    // The tables as start-up builds them when no sheet has loaded.
    static void SetUpTestSuite() {
        InitPictureTables(0, 0, 0);
        InitScreenCellGeometry();
    }
};
// Top edge of the row for direction d: frames 73 high plus one pixel between rows, starting at 1.
// Row(0) is 1, Row(3) is 223 and Row(7) is 519.
int Row(int d) { return 1 + 74 * d; }
}  // namespace

TEST_F(SpriteTest, CharacterTablesFollowTheRowGrid) {
    const CharacterLayerTable& body = GetCharacterLayer(kBodyLayer);
    EXPECT_EQ(body.frames.framesPerDirection, 4);
    EXPECT_EQ(body.sheet, 5225u);
    EXPECT_EQ(body.altSheet, 5227u);
    // The arguments are direction, then frame. Columns do not follow the frame number: frame 2 is
    // expected at 449 here, while frame 3 on the next line is at 129.
    EXPECT_EQ(DirectionFrame(body.frames, 0, 2), (PictureRect{449, 1, 63, 73}));
    EXPECT_EQ(DirectionFrame(body.frames, 7, 3), (PictureRect{129, Row(7), 63, 73}));
    EXPECT_EQ(DirectionFrame(GetCharacterLayer(kWhiteRobeLayer).frames, 3, 1), (PictureRect{1218, Row(3), 62, 72}));
    EXPECT_EQ(DirectionFrame(GetCharacterLayer(kPantsLayer).frames, 2, 2), (PictureRect{193, Row(2), 63, 73}));
    EXPECT_EQ(DirectionFrame(GetCharacterLayer(kMetalArms86Layer).frames, 5, 2), (PictureRect{1537, Row(5), 63, 73}));
    EXPECT_EQ(GetCharacterLayer(kLeatherTorsoLayer).altSheet, 7090u);
    EXPECT_EQ(StatusMarkPicture(), (PictureRect{1601, 1, 21, 21}));
}

TEST_F(SpriteTest, HairHasAnEmptyFirstFrameInEveryDirection) {
    for (int layer : {kHairLayer, kHairAltLayer}) {
        const DirectionFrames& hair = GetCharacterLayer(layer).frames;
        for (int d = 0; d < 8; ++d) {
            EXPECT_EQ(DirectionFrame(hair, d, 0), PictureRect{});
            EXPECT_EQ(DirectionFrame(hair, d, 1).left, layer == kHairLayer ? 800 : 864);
            EXPECT_EQ(DirectionFrame(hair, d, 1).top, Row(d));
        }
    }
}

TEST_F(SpriteTest, WeaponAndHeadTables) {
    EXPECT_EQ(FindWeaponTable(37), FindWeaponTable(47));
    const DirectionFrames& same = GetWeaponTable(FindWeaponTable(37)).frames;
    // The two frames of this table are the same rectangle, so the weapon's picture does not change
    // between them.
    for (int d = 0; d < 8; ++d) EXPECT_EQ(DirectionFrame(same, d, 0), DirectionFrame(same, d, 1));
    const DirectionFrames& wide = GetWeaponTable(FindWeaponTable(233)).frames;
    EXPECT_EQ(DirectionFrame(wide, 4, 0), (PictureRect{257, Row(4), 64, 73}));
    // Frames in one row can differ in width, so the second left edge follows from the first frame:
    // 257 + 64 + 1 = 322.
    EXPECT_EQ(DirectionFrame(wide, 4, 1), (PictureRect{322, Row(4), 61, 73}));
    EXPECT_EQ(DirectionFrame(GetWeaponTable(FindWeaponTable(169)).frames, 1, 1), (PictureRect{2241, Row(1), 63, 73}));
    EXPECT_EQ(DirectionFrame(GetWeaponTable(FindWeaponTable(801)).frames, 0, 0).left, 1601);
    EXPECT_EQ(GetWeaponTable(0).sheet, 5144u);
    EXPECT_EQ(FindWeaponTable(2), -1);
    EXPECT_EQ(DirectionFrame(GetHeadTable(FindHeadTable(227, 0)).frames, 6, 0), (PictureRect{65, Row(6), 63, 73}));
    EXPECT_EQ(DirectionFrame(GetHeadTable(FindHeadTable(0, 41)).frames, 0, 0).left, 577);
    EXPECT_EQ(DirectionFrame(GetHeadTable(FindHeadTable(226, 28)).frames, 0, 0).left, 641);
    EXPECT_EQ(FindHeadTable(0, 0), -1);
    // Index 17 and the -1 that a failed Find returns both give a record with 0 frames, so a miss
    // can be handed straight to the Get function.
    EXPECT_EQ(GetWeaponTable(17).frames.framesPerDirection, 0);
    EXPECT_EQ(GetHeadTable(-1).frames.framesPerDirection, 0);
}

TEST_F(SpriteTest, ArmourLookups) {
    EXPECT_EQ(FindTorsoArmourLayer(228), kMetalTorso48Layer);
    EXPECT_EQ(FindTorsoArmourLayer(249), kLeatherTorsoLayer);
    EXPECT_EQ(FindLegsArmourLayer(229), kMetalLegs62Layer);
    EXPECT_EQ(FindLegsArmourLayer(243), kLeatherLegsLayer);
    // Takes two ids, and either one is enough to find a layer while the other is 0, as this line
    // and the next show.
    EXPECT_EQ(FindArmsArmourLayer(0, 84), kMetalArms230Layer);
    EXPECT_EQ(FindArmsArmourLayer(251, 0), kLeatherArmsLayer);
    EXPECT_EQ(FindShieldLayer(214), kShield64Layer);
    EXPECT_EQ(FindShieldLayer(1), kNoLayer);
    // The count is one past the last layer, which makes it the first index that must read as
    // empty.
    EXPECT_EQ(GetCharacterLayer(kCharacterLayerCount).frames.framesPerDirection, 0);
}

TEST_F(SpriteTest, GhostTables) {
    EXPECT_EQ(DirectionFrame(GetCharacterLayer(kGhostLayer).frames, 2, 1), (PictureRect{744, Row(2), 63, 73}));
    EXPECT_EQ(DirectionFrame(GetCharacterLayer(kGhostAltLayer).frames, 0, 0), (PictureRect{808, 1, 63, 73}));
    EXPECT_EQ(GetCharacterLayer(kGhostLayer).sheet, 5550u);
}

TEST_F(SpriteTest, CreatureKinds) {
    const std::set<int> fallback = {4, 17, 18, 21, 73, 92, 93};
    for (int kind = 3; kind <= 96; ++kind) {
        const CreatureFrames& c = GetCreatureFrames(kind);
        // The unbraced if and else around these macros are fine, because gtest's macros are
        // written so that the else binds to the outer if. Kinds in neither group are only required
        // not to be fallback.
        if (fallback.count(kind)) EXPECT_EQ(c.draw, CreatureDraw::kFallback) << kind;
        else if (kind == 5 || kind == 90) EXPECT_EQ(c.draw, CreatureDraw::kDefault) << kind;
        else EXPECT_NE(c.draw, CreatureDraw::kFallback) << kind;
    }
    EXPECT_EQ(GetCreatureFrames(12).draw, CreatureDraw::kSinglePicture);
    EXPECT_EQ(CreatureFrame(12, 3, 2), (PictureRect{607, 745, 227, 178}));
    EXPECT_EQ(CreatureFrame(95, 0, 0), (PictureRect{1, 1, 227, 178}));
    EXPECT_EQ(GetCreatureFrames(95).sheet, 8084u);
    EXPECT_EQ(GetCreatureFrames(38).draw, CreatureDraw::kTilePicture);
    // Frame sizes and sheets of a few rows.
    EXPECT_EQ(GetCreatureFrames(48).sheet, 5150u);
    EXPECT_EQ(CreatureFrame(48, 0, 0).width, 119);
    EXPECT_EQ(GetCreatureFrames(76).sheet, 5218u);
    // The same kind is 60 high in direction 6 and 70 in direction 7, so a size cannot be taken
    // from one direction and reused for another.
    EXPECT_EQ(CreatureFrame(52, 6, 1).height, 60);
    EXPECT_EQ(CreatureFrame(52, 7, 1).height, 70);
    EXPECT_EQ(GetCreatureFrames(94).sheet, 8082u);
    EXPECT_EQ(GetCreatureFrames(94).frames.framesPerDirection, 2);
    EXPECT_EQ(CreatureFrame(94, 3, 2), CreatureFrame(94, 3, 1));  // two-frame kinds take min(frame, 1)
    EXPECT_EQ(CreatureFrame(66, 0, 0).width, 224);
    EXPECT_EQ(GetCreatureFrames(66).sheet, 5550u);
}

TEST_F(SpriteTest, DefaultAndFallbackCreatureFrames) {
    EXPECT_EQ(DefaultCreatureFrame(0), (PictureRect{1, 118, 57, 56}));
    // Frames 0 to 23 form three columns by eight directions. Index 23 is direction 7, column 2:
    // left 1 + 2 * 58 = 117, top 118 + 57 * 7 = 517.
    EXPECT_EQ(DefaultCreatureFrame(23), (PictureRect{117, 118 + 57 * 7, 57, 56}));
    // The last of the six taller frames, 24 to 29, which the fallback animation uses. With a step
    // of 63 its left edge is 1 + 5 * 63 = 316.
    EXPECT_EQ(DefaultCreatureFrame(29), (PictureRect{316, 1, 62, 116}));
    EXPECT_EQ(DefaultCreatureFrame(30), PictureRect{});
    // Unknown kinds from the server read as the default record.
    for (int kind : {-5, 0, 2, 97, 65535}) {
        EXPECT_EQ(GetCreatureFrames(kind).draw, CreatureDraw::kDefault);
        // Direction 2, frame 1 becomes index 2 * 3 + 1 = 7.
        EXPECT_EQ(CreatureFrame(kind, 2, 1), DefaultCreatureFrame(7));
    }
    for (int direction : {-1, 8, 255}) EXPECT_EQ(CreatureFrame(3, direction, 0), PictureRect{});
    // Puts the shared fallback index back to 0, so the steps below do not depend on what ran
    // earlier.
    InitCreatureFrames();
    for (int step = 0; step < 6; ++step) {
        EXPECT_EQ(GetFallbackFrameIndex(), step);
        // Kind 4 is a fallback kind, so its picture follows the running index: 24 to 29 over six
        // steps, after which the index wraps to 0.
        EXPECT_EQ(CreatureFrame(4, 5, 0), DefaultCreatureFrame(24 + step));
        AdvanceFallbackFrame();
    }
    EXPECT_EQ(GetFallbackFrameIndex(), 0);
}

TEST_F(SpriteTest, EffectStrips) {
    EXPECT_EQ(GetEffectFrameStrip(4100).frameCount, 23);
    // EXPECT_STREQ compares the text, not the pointers. The number in the sheet name is not an
    // effect id: 9800 itself has no strip, as checked below.
    EXPECT_STREQ(GetEffectFrameStrip(4999).sheetName, "fx9800");
    // Strips run left to right from 0 without gaps, so left is frame times width. With 23 frames,
    // 22 is the last valid one and 23 is empty.
    EXPECT_EQ(EffectFrame(4100, 22), (PictureRect{22 * 126, 0, 126, 116}));
    EXPECT_EQ(EffectFrame(4100, 23), PictureRect{});
    EXPECT_EQ(EffectFrame(5000, 29), (PictureRect{29 * 110, 0, 110, 110}));
    EXPECT_EQ(EffectFrame(4340, 1), (PictureRect{50, 0, 50, 38}));
    for (int id : {0, 4101, 9800, -1}) EXPECT_EQ(GetEffectFrameStrip(id).frameCount, 0);
}

TEST_F(SpriteTest, GroundItems) {
    // Counts the codes with a picture, so an entry added or lost anywhere in the table shows up
    // even if no line below names it.
    int defined = 0;
    for (int code = 0; code < kGroundItemCodeCount; ++code) defined += GroundItemImage(code).width > 0 ? 1 : 0;
    EXPECT_EQ(defined, 245);
    for (int code : {0, 208, 225, 226, 249, 449, 450, -1, 65535}) EXPECT_EQ(GroundItemImage(code), PictureRect{}) << code;
    EXPECT_EQ(GroundItemImage(1), (PictureRect{65, 1, 63, 64}));
    EXPECT_EQ(GroundItemImage(3), (PictureRect{1, 66, 119, 119}));
    EXPECT_EQ(GroundItemTintPreset(3), 8);
    // Paired by position with the tints below: code 31 is third and expects tint 8. All six codes
    // share one picture and differ by tint.
    const int fifteenGroup[] = {15, 20, 31, 46, 74, 194};
    const int fifteenTints[] = {1, 3, 8, 9, 11, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GroundItemImage(fifteenGroup[i]), (PictureRect{454, 1, 180, 114}));
        EXPECT_EQ(GroundItemTintPreset(fifteenGroup[i]), fifteenTints[i]);
        EXPECT_EQ(GroundItemSparkle(fifteenGroup[i]), 1);
    }
    const int groupOf104[] = {104, 120, 121, 122, 195};
    const int tintsOf104[] = {1, 3, 8, 9, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GroundItemImage(groupOf104[i]), (PictureRect{1086, 1, 123, 123}));
        EXPECT_EQ(GroundItemTintPreset(groupOf104[i]), tintsOf104[i]);
    }
    EXPECT_EQ(GroundItemSparkle(196), 0);
    EXPECT_EQ(GroundItemSparkle(200), 1);
    EXPECT_EQ(GroundItemImage(237), (PictureRect{229, 1, 213, 155}));
    EXPECT_EQ(GroundItemTintPreset(237), 15);
    // These eight codes share one picture, and 249, right after them, is empty.
    for (int code = 241; code <= 248; ++code) {
        EXPECT_EQ(GroundItemImage(code), (PictureRect{193, 1, 63, 64}));
        EXPECT_EQ(GroundItemSparkle(code), 1);
    }
}

TEST_F(SpriteTest, CellEffectsAndOverlays) {
    int defined = 0;
    for (int code = 0; code < kCellEffectCount; ++code) defined += CellEffectPicture(code).width > 0 ? 1 : 0;
    EXPECT_EQ(defined, 37);
    EXPECT_EQ(CellEffectPicture(1), (PictureRect{1, 1, 63, 63}));
    EXPECT_EQ(CellEffectPicture(27), (PictureRect{397, 0, 259, 259}));
    EXPECT_EQ(CellEffectPicture(50), PictureRect{});
    EXPECT_EQ(CellEffectPicture(54), (PictureRect{591, 401, 421, 395}));
    for (int code : {34, 69, 70, -1, 65535}) EXPECT_EQ(CellEffectPicture(code), PictureRect{}) << code;
    EXPECT_EQ(GroundOverlayPicture(1), (PictureRect{13, 492, 63, 64}));
    EXPECT_EQ(GroundOverlayPicture(12), (PictureRect{707, 487, 63, 64}));
    // Overlay codes start at 1 and end at 12, so 0 and 13 are the nearest misses on each side.
    for (int code : {0, 13, -1, 65535}) EXPECT_EQ(GroundOverlayPicture(code), PictureRect{}) << code;
}

TEST_F(SpriteTest, SparkleRunsAtMostOneStepPer50Ms) {
    EXPECT_EQ(SparkleFrame(0), (PictureRect{1, 287, 52, 34}));
    // Ten frames, 53 apart: 1 + 9 * 53 = 478.
    EXPECT_EQ(SparkleFrame(9), (PictureRect{478, 287, 52, 34}));
    EXPECT_EQ(SparkleFrame(10), PictureRect{});
    // A start far beyond 32 bits of milliseconds keeps working.
    const uint64_t start = 0x1'0000'0000ULL + 5;
    InitSparkleFrames(start);
    EXPECT_EQ(GetSparkleNextStepMs(), start);
    // The deadline must be passed, not just reached: a call at start does nothing, and the one at
    // start + 1 takes the first step.
    AdvanceSparkleFrame(start);  // not yet past the deadline
    EXPECT_EQ(GetSparkleFrameIndex(), 0);
    uint64_t now = start + 1;
    for (int expected = 1; expected <= 10; ++expected) {
        AdvanceSparkleFrame(now);
        EXPECT_EQ(GetSparkleFrameIndex(), expected % 10);
        // A step at now moves the deadline to now + 50, so this call must not advance. The next
        // round comes at now + 51, the earliest time that does. The tenth step wraps the index
        // from 9 to 0.
        AdvanceSparkleFrame(now + 50);  // still within 50 ms of the last step
        EXPECT_EQ(GetSparkleFrameIndex(), expected % 10);
        now += 51;
    }
}
