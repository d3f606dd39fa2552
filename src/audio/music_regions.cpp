#include "audio/music_regions.h"

#include "audio/zone_rects.h"
#include "shell/base/screen_mode.h"

namespace {
constexpr uint8_t kPositionalRegion = 1;
constexpr uint8_t kFallbackRegion = 0;

MusicRegion BuildDefaultRegion() {
    MusicRegion region;
    region.kind = kFallbackRegion;
    region.tracks = {1, 2, 3, 4, 5, 8};
    region.gapMs = 250;
    region.nextTrackMode = 3;
    region.nextFadeInMs = 2000;
    region.endLeadMs = 2000;
    region.firstStartMode = 3;
    region.firstFadeInMs = 1000;
    region.firstFadeOutMs = 1000;
    region.firstGapMs = 250;
    region.changeMode = 3;
    region.changeFadeInMs = 1000;
    region.changeFadeOutMs = 1000;
    region.changeGapMs = 250;
    return region;
}
}  // namespace

const MusicRegion& DefaultMusicRegion() {
    static const MusicRegion* region = new MusicRegion(BuildDefaultRegion());
    return *region;
}

const MusicRegion& SelectMusicRegion() {
    const uint8_t mode = GetScreenMode();
    if (mode == kScreenLogin || mode == kScreenCharacterCreation) return DefaultMusicRegion();
    const WorldCell cell = PlayerWorldCell();
    const MusicRegion* candidate = nullptr;
    for (const MusicRegion& region : MusicRegionList()) {
        if (region.kind != kPositionalRegion || !AnyZoneRectContains(region.rects, cell)) continue;
        // Strictly greater: the earliest region wins among equal priorities.
        if (candidate == nullptr || region.priority > candidate->priority) candidate = &region;
    }
    if (candidate != nullptr) return *candidate;
    for (const MusicRegion& region : MusicRegionList())
        if (region.kind == kFallbackRegion) return region;
    return DefaultMusicRegion();
}

bool MusicRegionsEqual(const MusicRegion& a, const MusicRegion& b) { return a == b; }

std::string MusicTrackPath(uint16_t trackId) { return std::string(kMusicFolder) + "/" + std::to_string(trackId) + ".ogg"; }
