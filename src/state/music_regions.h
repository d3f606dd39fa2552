// The server's music regions: where which tracks play and how the music
// changes between them. The music player reads the list as it stands each
// frame; among regions that tie, the first in the list wins. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "state/zone_rect.h"

struct MusicRegion {
    uint8_t kind = 0;       // 0 default region, 1 positional region
    uint16_t priority = 0;  // among positional regions holding the player the highest wins
    std::vector<ZoneRect> rects;
    std::vector<uint16_t> tracks;  // music track ids
    uint16_t gapMs = 0;            // pause between tracks
    uint8_t nextTrackMode = 0;     // how the next track starts
    uint16_t nextFadeInMs = 0;
    uint16_t endLeadMs = 0;        // how early a track is ended before its end
    uint16_t firstStartMode = 0;   // how the first track starts
    uint16_t firstFadeInMs = 0;
    uint16_t spareA = 0;           // compared by the music player only
    uint16_t spareB = 0;           // compared by the music player only
    uint16_t changeMode = 0;       // what happens to the playing track at a region change
    uint16_t changeFadeInMs = 0;
    uint16_t changeFadeOutMs = 0;
    uint16_t changeGapMs = 0;
    bool operator==(const MusicRegion&) const = default;
};

std::vector<MusicRegion>& GetMusicRegions();
