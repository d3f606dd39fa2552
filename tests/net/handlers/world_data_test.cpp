// Music regions, the sound catalogue, map changes and tracking results.
#include <gtest/gtest.h>

#include <array>

#include "net/handlers/world_data.h"
#include "net/message_type.h"
#include "shell/base/clock.h"
#include "state/audio_lists.h"
#include "state/tracking_marks.h"
#include "support/handler_test_fixture.h"
#include "world/world_grid.h"

namespace {
using WorldData = HandlerTest;

// The count follows the rectangles, so a reader has to work from the end of the body to know how
// many there are. That is why lists written this way come out in reverse. Negative coordinates
// travel as unsigned words: -5 is written as 0xFFFFFFFB and has to come back as -5.
void PushRects(Body& body, const std::vector<ZoneRect>& rects) {
    for (const ZoneRect& r : rects) body.U32(uint32_t(r.colA)).U32(uint32_t(r.rowA)).U32(uint32_t(r.colB)).U32(uint32_t(r.rowB));
    body.U16(uint16_t(rects.size()));
}

// One region with its fields numbered from base, so that a field read from
// the wrong place shows.
void PushRegion(Body& body, uint16_t base, const std::vector<ZoneRect>& rects, const std::vector<uint16_t>& tracks) {
    // With base 100 this writes kind 0, priority 101, gap 102 and mode 103; the loop then adds the
    // ten words 104 to 113.
    body.U8(uint8_t(base % 2)).U16(base + 1).U16(base + 2).U8(uint8_t(base + 3));
    for (uint16_t field = 4; field <= 13; ++field) body.U16(base + field);
    body.U16Array(tracks);
    PushRects(body, rects);
}

// The counterpart of PushRegion: call it with the same base. It checks the numbered fields only,
// so tracks and rectangles need their own checks.
void ExpectRegion(const MusicRegion& region, uint16_t base) {
    EXPECT_EQ(region.kind, base % 2);
    EXPECT_EQ(region.priority, base + 1);
    EXPECT_EQ(region.gapMs, base + 2);
    EXPECT_EQ(region.nextTrackMode, uint8_t(base + 3));
    // Listed in wire order, so the entry at index i must hold base + 4 + i: for base 100,
    // nextFadeInMs is 104 and changeGapMs is 113. A new field has to be added at the same position
    // here and in PushRegion.
    const std::vector<uint16_t> fields{region.nextFadeInMs,   region.endLeadMs,      region.firstStartMode,
                                       region.firstFadeInMs,  region.firstFadeOutMs, region.firstGapMs,
                                       region.changeMode,     region.changeFadeInMs, region.changeFadeOutMs,
                                       region.changeGapMs};
    for (uint16_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i], base + 4 + i) << "field " << i;
}

// The order of the corners counts: {1, 2, 3, 4} and {3, 4, 1, 2} do not match, though they span
// the same area.
bool SameRect(const ZoneRect& a, const ZoneRect& b) {
    return a.colA == b.colA && a.rowA == b.rowA && a.colB == b.colB && a.rowB == b.rowB;
}
}  // namespace

TEST_F(WorldData, MusicRegionsAndTheirRectanglesAreStoredLastWrittenFirst) {
    // The negative corner in r2 shows whether the coordinates are turned back into signed numbers.
    const ZoneRect r1{10, 20, 30, 40}, r2{-5, -6, 7, 8}, r3{1, 1, 1, 1};
    Body body(MsgMusicRegions);
    PushRegion(body, 100, {r1, r2}, {5, 6, 7});  // region A
    PushRegion(body, 200, {r3}, {});              // region B
    body.U16(2);
    // If the handler appended instead of replacing, the size below would be 3.
    MusicRegionList().push_back(MusicRegion{});  // replaced whole
    ASSERT_TRUE(Dispatch(body));

    const std::vector<MusicRegion>& regions = MusicRegionList();
    ASSERT_EQ(regions.size(), 2u);
    ExpectRegion(regions[0], 200);  // B first
    ExpectRegion(regions[1], 100);
    ASSERT_EQ(regions[1].rects.size(), 2u);
    // The rectangles inside a region are reversed as well: r1 was written first and comes second.
    EXPECT_TRUE(SameRect(regions[1].rects[0], r2));
    EXPECT_TRUE(SameRect(regions[1].rects[1], r1));
    EXPECT_EQ(regions[1].tracks, (std::vector<uint16_t>{5, 6, 7}));  // arrays keep their order
    EXPECT_TRUE(regions[0].tracks.empty());
}

TEST_F(WorldData, TheSoundCatalogueReplacesZonesAndDefinitionsLastWrittenFirst) {
    Body body(MsgSoundCatalogue);
    // Zone A, then zone B.
    body.U32(1000).U32(200).U32(0).U32(0xFFFFFFFF).U16Array({0, 34, 35}).Bytes({2, 3});
    PushRects(body, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    body.U32(7).U32(8).U32(9).U32(10).U16Array({}).Bytes({});
    PushRects(body, {});
    // The zones close with their own count before the definitions begin, and the definitions end
    // with theirs, so one body carries two separate lists.
    body.U16(2);
    // Definitions 141, then 200.
    body.U16(141).U8(1).U16(200).U8(4).U16(2);
    ASSERT_TRUE(Dispatch(body));

    const std::vector<AmbientZone>& zones = AmbientZoneList();
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].delayBaseMs, 7u);  // B first
    EXPECT_EQ(zones[0].firstDelayJitterMs, 10u);
    EXPECT_TRUE(zones[0].rects.empty());
    EXPECT_EQ(zones[1].delayBaseMs, 1000u);
    EXPECT_EQ(zones[1].delayJitterMs, 200u);
    EXPECT_EQ(zones[1].firstDelayBaseMs, 0u);
    // The largest 32-bit value must survive unchanged; a signed or narrower field would alter it.
    EXPECT_EQ(zones[1].firstDelayJitterMs, 0xFFFFFFFFu);
    EXPECT_EQ(zones[1].sounds, (std::vector<uint16_t>{0, 34, 35}));
    EXPECT_EQ(zones[1].conditions, (std::vector<uint8_t>{2, 3}));
    ASSERT_EQ(zones[1].rects.size(), 2u);
    EXPECT_TRUE(SameRect(zones[1].rects[0], {5, 6, 7, 8}));

    const std::vector<SoundDefinition>& definitions = SoundDefinitionList();
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_EQ(definitions[0].soundId, 200);
    EXPECT_EQ(definitions[0].kind, 4);
    EXPECT_EQ(definitions[1].soundId, 141);

    // An empty catalogue leaves both lists empty.
    ASSERT_TRUE(Dispatch(Body(MsgSoundCatalogue).U16(0).U16(0)));
    EXPECT_TRUE(AmbientZoneList().empty());
    EXPECT_TRUE(SoundDefinitionList().empty());
}

TEST_F(WorldData, ZonesAndRegionsKeepWhatTheGameCanUseOfTheirArrays) {
    // Three condition values over and over: each is kept once, in ascending
    // order.
    std::vector<uint8_t> conditions;
    // The pattern 9, 4, 200, 4 repeats 25000 times, so 4 occurs twice as often as the others and
    // none of them arrives in ascending order.
    for (int i = 0; i < 100000; ++i) conditions.push_back(std::array<uint8_t, 4>{9, 4, 200, 4}[i % 4]);
    const std::vector<uint8_t> distinct{4, 9, 200};
    std::vector<uint16_t> sounds;
    for (int i = 0; i < 100000; ++i) sounds.push_back(static_cast<uint16_t>(i + 1));
    Body catalogue(MsgSoundCatalogue);
    catalogue.U32(1000).U32(200).U32(300).U32(400).U16Array(sounds).Bytes(conditions);
    PushRects(catalogue, {{1, 2, 3, 4}});
    catalogue.U16(1).U16(0);
    ASSERT_TRUE(Dispatch(catalogue));
    ASSERT_EQ(AmbientZoneList().size(), 1u);
    const AmbientZone& zone = AmbientZoneList()[0];
    EXPECT_EQ(zone.conditions, distinct);
    // The sounds kept are the first ones as written, from 1 upwards, although the zones themselves
    // are stored in reverse.
    EXPECT_EQ(zone.sounds, std::vector<uint16_t>(sounds.begin(), sounds.begin() + kMaxZoneSounds));
    EXPECT_EQ(zone.delayBaseMs, 1000u);  // the fields around the arrays read as written
    EXPECT_EQ(zone.firstDelayJitterMs, 400u);
    ASSERT_EQ(zone.rects.size(), 1u);
    EXPECT_TRUE(SameRect(zone.rects[0], {1, 2, 3, 4}));

    std::vector<uint16_t> tracks;
    // The ids run from 1 to 65535 and then start again at 1, so no track id is 0.
    for (int i = 0; i < 100000; ++i) tracks.push_back(static_cast<uint16_t>(i % 65535 + 1));
    Body regions(MsgMusicRegions);
    PushRegion(regions, 100, {{5, 6, 7, 8}}, tracks);
    regions.U16(1);
    ASSERT_TRUE(Dispatch(regions));
    ASSERT_EQ(MusicRegionList().size(), 1u);
    ExpectRegion(MusicRegionList()[0], 100);
    EXPECT_EQ(MusicRegionList()[0].tracks, std::vector<uint16_t>(tracks.begin(), tracks.begin() + kMaxRegionTracks));
}

TEST_F(WorldData, ListCountsLargerThanTheBodyFailWithoutChangingTheLists) {
    // Both lists start with one entry, so a handler that cleared them before finding the body too
    // short would leave 0 instead of 1.
    SetSoundDefinitions({{141, 1}});
    MusicRegionList().push_back(MusicRegion{});
    EXPECT_FALSE(Dispatch(Body(MsgSoundCatalogue).U16(0).U16(65535)));
    EXPECT_FALSE(Dispatch(Body(MsgMusicRegions).U16(65535)));
    // The count claims over four thousand million tiles of six bytes each, and none follows. The
    // handler has to fail on that instead of trying to read them.
    EXPECT_FALSE(Dispatch(Body(MsgMapChange).U8(1).U8(1).U16(100).U16(100).Bool(false).U32(0xFFFFFFFF)));
    EXPECT_FALSE(Dispatch(Body(MsgTrackingMarks).U16(1).U16(2).U32(0xFFFFFFFF)));
    EXPECT_EQ(SoundDefinitionList().size(), 1u);
    EXPECT_EQ(MusicRegionList().size(), 1u);
    // An expiry still at 0 shows that the failed tracking message did not even start the display
    // time.
    EXPECT_EQ(GetTrackingMarks().expiryMs, 0u);
}

TEST_F(WorldData, AMapChangeStampsTheBuildingWithItsFlagAndListedTiles) {
    // Kind 1 and the anchor at row 100, column 200 are the same in each call; only the index, the
    // flag and the listed tiles differ. The tiles come before their count, as in the other lists.
    auto change = [](uint8_t index, bool overridesOnly, std::vector<TileOverride> tiles) {
        Body body(MsgMapChange);
        body.U8(index).U8(1).U16(100).U16(200).Bool(overridesOnly);
        for (const TileOverride& t : tiles) body.U16(t.tile).U16(t.row).U16(t.col);
        body.U32(uint32_t(tiles.size()));
        return NetworkMessage(body);
    };
    // Index 150 and up changes nothing.
    ASSERT_TRUE(Dispatch(change(150, false, {{900, 50, 50}})));
    // These two cells tell the effects apart: (99, 200) belongs to the building's footprint and
    // (50, 50) only to the listed tiles. Index 150 must leave both alone.
    EXPECT_EQ(GetWorldTile(99, 200), 0);
    EXPECT_EQ(GetWorldTile(50, 50), 0);

    // The flag set: only the listed tiles, a later one of the same cell winning.
    ASSERT_TRUE(Dispatch(change(3, true, {{900, 50, 50}, {901, 50, 50}, {0, 51, 51}})));
    EXPECT_EQ(GetWorldTile(99, 200), 0);
    // 900 and 901 were both listed for this cell. The one written later wins, so the tiles have to
    // take effect in written order even though their count stands at the end.
    EXPECT_EQ(GetWorldTile(50, 50), 901);
    EXPECT_EQ(GetWorldTile(51, 51), 0);

    // The flag clear: the footprint of kind 1 from the row above the anchor.
    ASSERT_TRUE(Dispatch(change(149, false, {})));
    // 149 is the highest index that still takes effect.
    EXPECT_EQ(GetWorldTile(99, 200), 863);
    EXPECT_EQ(GetWorldTile(100, 200), 602);
}

TEST_F(WorldData, TrackingKeepsTwentyMarksInOrderAndTheFirstOrigin) {
    // Mark i gets row firstRow + i, column 7 + i and kind i. Only mark 0 has the first flag and
    // only mark 1 the second, so swapped flags or reversed marks would show.
    auto tracking = [](uint16_t originRow, uint16_t originCol, int count, uint16_t firstRow) {
        Body body(MsgTrackingMarks);
        body.U16(originRow).U16(originCol);
        for (int i = 0; i < count; ++i) body.U16(uint16_t(firstRow + i)).U16(uint16_t(7 + i)).U8(uint8_t(i)).Bool(i == 0).Bool(i == 1);
        body.U32(uint32_t(count));
        return NetworkMessage(body);
    };
    // The clock is read before the message and again after it, so the expiry is checked against a
    // range and the test does not depend on how long Dispatch takes.
    const uint64_t before = NowMs();
    ASSERT_TRUE(Dispatch(tracking(1500, 1600, 25, 100)));
    const TrackingMarks& marks = GetTrackingMarks();
    EXPECT_GE(marks.expiryMs, before + 2000);
    EXPECT_LE(marks.expiryMs, NowMs() + 2000);
    EXPECT_EQ(marks.originRow, 1500);
    EXPECT_EQ(marks.originCol, 1600);
    ASSERT_EQ(marks.markCount, 20);
    EXPECT_EQ(marks.marks[0].row, 100);
    EXPECT_EQ(marks.marks[0].col, 7);
    EXPECT_TRUE(marks.marks[0].flagA);
    EXPECT_TRUE(marks.marks[1].flagB);
    // Of the 25 marks with rows 100 to 124 the first twenty stay, so the last one kept has row 119
    // and kind 19.
    EXPECT_EQ(marks.marks[19].row, 119);
    EXPECT_EQ(marks.marks[19].kind, 19);

    ASSERT_TRUE(Dispatch(tracking(1, 2, 3, 500)));
    EXPECT_EQ(marks.originRow, 1500);  // the first origin stays
    EXPECT_EQ(marks.markCount, 3);
    EXPECT_EQ(marks.marks[2].row, 502);
    // This place held row 103 from the first result. The shorter second one has to clear it, not
    // just lower the count.
    EXPECT_EQ(marks.marks[3].row, 0);  // nothing of the first result is left
}
