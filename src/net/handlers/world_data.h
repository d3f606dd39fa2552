// What the server tells about the world around the player: music regions,
// the sound catalogue with its ambient zones, building changes on the map and
// the result of tracking.
#pragma once

#include <cstdint>
#include <vector>

#include "net/network_message.h"
#include "state/audio_lists.h"
#include "state/tracking_marks.h"
#include "world/house_stamps.h"

void nw_HandleMusicRegions(NetworkMessage& message);   // 11
void nw_HandleSoundCatalogue(NetworkMessage& message); // 15
void nw_HandleMapChange(NetworkMessage& message);      // 78
void nw_HandleTrackingMarks(NetworkMessage& message);  // 84

// The regions, zones, rectangles and definitions come out last-written
// first, the order in which the music player and the scheduler take them;
// the track, sound-id and condition arrays keep their written order.
std::vector<MusicRegion> DecodeMusicRegions(NetworkMessage& message);

struct SoundCatalogue {
    std::vector<AmbientZone> zones;
    std::vector<SoundDefinition> definitions;
};
SoundCatalogue DecodeSoundCatalogue(NetworkMessage& message);

struct MapChange {
    uint8_t buildingIndex = 0;
    uint8_t kind = 0;
    uint16_t row = 0;
    uint16_t col = 0;
    bool variant = false;
    std::vector<TileOverride> tiles;  // in written order: a later tile of the same cell wins
};
MapChange DecodeMapChange(NetworkMessage& message);

struct TrackingResult {
    uint16_t originRow = 0;
    uint16_t originCol = 0;
    std::vector<TrackingMark> marks;  // the first kMaxTrackingMarks of the message, in written order
};
TrackingResult DecodeTrackingMarks(NetworkMessage& message);
