#include "net/handlers/world_data.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "audio/ambient_zones.h"
#include "audio/music_regions.h"
#include "net/record_reader.h"
#include "shell/base/clock.h"
#include "state/building_revisions.h"

namespace {
// How long the map window shows a tracking result.
constexpr uint64_t kTrackingShownMs = 2000;
// {u16 row, u16 col, u8 kind, bool flagA, bool flagB}
constexpr std::size_t kTrackingMarkBytes = 7;
// {u16 tile, u16 row, u16 col}
constexpr std::size_t kTileOverrideBytes = 6;
// {u32 colA, u32 rowA, u32 colB, u32 rowB}
constexpr std::size_t kZoneRectBytes = 16;

// A list of fixed-size records is taken in one step, sized only once its
// bytes are known to be there. A list of elements of their own sizes (the
// definitions, zones and regions) is grown one decoded element at a time: a
// count read from the wire never reserves memory, and a count larger than
// the body fails at the first element that is not there.

// Rectangles are records of one size: taken in one step, after one check of
// the bytes, and stored last written first.
std::vector<ZoneRect> PopZoneRects(NetworkMessage& message) {
    const uint16_t count = message.PopU16();
    // Sized only when the bytes are there; otherwise PopRecords fails.
    std::vector<ZoneRect> rects(message.Length() / kZoneRectBytes >= count ? count : 0);
    message.PopRecords(count, kZoneRectBytes, [&](uint32_t i, const uint8_t* bytes) {
        RecordReader field{bytes};
        ZoneRect& rect = rects[count - 1u - i];
        rect.colA = static_cast<int32_t>(field.U32());
        rect.rowA = static_cast<int32_t>(field.U32());
        rect.colB = static_cast<int32_t>(field.U32());
        rect.rowB = static_cast<int32_t>(field.U32());
    });
    return rects;
}

// Each condition value once, in ascending order: at most all 256.
std::vector<uint8_t> PopZoneConditions(NetworkMessage& message) {
    const uint32_t count = message.PopListCount(1);
    std::vector<uint8_t> conditions;
    if (count == 0) return conditions;
    std::array<bool, kMaxZoneConditions> given{};
    message.PopRecords(count, 1, [&](uint32_t, const uint8_t* value) { given[*value] = true; });
    for (std::size_t value = 0; value < given.size(); ++value)
        if (given[value]) conditions.push_back(static_cast<uint8_t>(value));
    return conditions;
}

MusicRegion PopMusicRegion(NetworkMessage& message) {
    MusicRegion region;
    region.rects = PopZoneRects(message);
    region.tracks = message.PopU16Array(kMaxRegionTracks);
    region.changeGapMs = message.PopU16();
    region.changeFadeOutMs = message.PopU16();
    region.changeFadeInMs = message.PopU16();
    region.changeMode = message.PopU16();
    region.firstGapMs = message.PopU16();
    region.firstFadeOutMs = message.PopU16();
    region.firstFadeInMs = message.PopU16();
    region.firstStartMode = message.PopU16();
    region.endLeadMs = message.PopU16();
    region.nextFadeInMs = message.PopU16();
    region.nextTrackMode = message.PopU8();
    region.gapMs = message.PopU16();
    region.priority = message.PopU16();
    region.kind = message.PopU8();
    return region;
}

AmbientZone PopAmbientZone(NetworkMessage& message) {
    AmbientZone zone;
    zone.rects = PopZoneRects(message);
    zone.conditions = PopZoneConditions(message);
    zone.sounds = message.PopU16Array(kMaxZoneSounds);
    zone.firstDelayJitterMs = message.PopU32();
    zone.firstDelayBaseMs = message.PopU32();
    zone.delayJitterMs = message.PopU32();
    zone.delayBaseMs = message.PopU32();
    return zone;
}
}  // namespace

std::vector<MusicRegion> DecodeMusicRegions(NetworkMessage& message) {
    const uint16_t count = message.PopU16();
    std::vector<MusicRegion> regions;
    for (uint16_t i = 0; i < count; ++i) regions.push_back(PopMusicRegion(message));
    return regions;
}

SoundCatalogue DecodeSoundCatalogue(NetworkMessage& message) {
    SoundCatalogue catalogue;
    const uint16_t definitionCount = message.PopU16();
    for (uint16_t i = 0; i < definitionCount; ++i) {
        SoundDefinition definition;
        definition.kind = message.PopU8();
        definition.soundId = message.PopU16();
        catalogue.definitions.push_back(definition);
    }
    const uint16_t zoneCount = message.PopU16();
    for (uint16_t i = 0; i < zoneCount; ++i) catalogue.zones.push_back(PopAmbientZone(message));
    return catalogue;
}

MapChange DecodeMapChange(NetworkMessage& message) {
    MapChange change;
    // Every listed tile is stamped: the list is read whole, in one step, and
    // sized only once its bytes are known to be there.
    const uint32_t count = message.PopListCount(kTileOverrideBytes);
    change.tiles.resize(count);
    message.PopRecords(count, kTileOverrideBytes, [&](uint32_t i, const uint8_t* bytes) {
        RecordReader record{bytes};
        TileOverride& tile = change.tiles[i];
        tile.tile = record.U16();
        tile.row = record.U16();
        tile.col = record.U16();
    });
    change.variant = message.PopBool();
    change.col = message.PopU16();
    change.row = message.PopU16();
    change.kind = message.PopU8();
    change.buildingIndex = message.PopU8();
    return change;
}

TrackingResult DecodeTrackingMarks(NetworkMessage& message) {
    TrackingResult result;
    // The map window shows the first marks only: the others are taken off
    // the body unread, in the same step.
    const uint32_t count = message.PopListCount(kTrackingMarkBytes);
    result.marks.resize(std::min<std::size_t>(count, kMaxTrackingMarks));
    message.PopFirstRecords(count, kTrackingMarkBytes, kMaxTrackingMarks, [&](uint32_t i, const uint8_t* bytes) {
        RecordReader record{bytes};
        TrackingMark& mark = result.marks[i];
        mark.row = record.U16();
        mark.col = record.U16();
        mark.kind = record.U8();
        mark.flagA = record.Bool();
        mark.flagB = record.Bool();
    });
    result.originCol = message.PopU16();
    result.originRow = message.PopU16();
    return result;
}

void nw_HandleMusicRegions(NetworkMessage& message) { SetMusicRegions(DecodeMusicRegions(message)); }

void nw_HandleSoundCatalogue(NetworkMessage& message) {
    SoundCatalogue catalogue = DecodeSoundCatalogue(message);
    SetAmbientZones(std::move(catalogue.zones));
    SetSoundDefinitions(std::move(catalogue.definitions));
}

void nw_HandleMapChange(NetworkMessage& message) {
    MapChange change = DecodeMapChange(message);
    // The building indices are those of the revision table.
    if (change.buildingIndex >= kBuildingIdCount) return;
    StampHouse(change.kind, change.row, change.col, change.variant ? 1 : 0, std::move(change.tiles));
}

void nw_HandleTrackingMarks(NetworkMessage& message) {
    const TrackingResult result = DecodeTrackingMarks(message);
    TrackingMarks& stored = GetTrackingMarks();
    stored.expiryMs = NowMs() + kTrackingShownMs;
    // Using the Tracking skill sets the origin to the player's own cell; the
    // server's origin only fills an empty one.
    if (stored.originRow == 0 && stored.originCol == 0) {
        stored.originRow = result.originRow;
        stored.originCol = result.originCol;
    }
    const std::size_t kept = std::min<std::size_t>(result.marks.size(), kMaxTrackingMarks);
    stored.marks.fill(TrackingMark{});
    std::copy_n(result.marks.begin(), kept, stored.marks.begin());
    stored.markCount = static_cast<int32_t>(kept);
}
