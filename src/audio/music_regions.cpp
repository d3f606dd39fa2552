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

// The default region's place in the walk's answer.
constexpr size_t kDefaultRegion = static_cast<size_t>(-1);

struct RegionSelection {
    // The region that applied where the player stood at the last walk, by
    // its index in the list: walked again only when the player's cell or
    // the region list changes, so that a frame costs a comparison of cells,
    // not every region's rectangles.
    size_t index = kDefaultRegion;
    bool known = false;
    WorldCell cell;
    // The session reset empties the list without SetMusicRegions.
    size_t listSize = 0;
    uint64_t walks = 0;
};

RegionSelection& Selection() {
    static RegionSelection selection;
    return selection;
}

size_t WalkRegions(const std::vector<MusicRegion>& regions, WorldCell cell) {
    size_t candidate = kDefaultRegion;
    for (size_t i = 0; i < regions.size(); ++i) {
        const MusicRegion& region = regions[i];
        if (region.kind != kPositionalRegion || !AnyZoneRectContains(region.rects, cell)) continue;
        // Strictly greater: the earliest region wins among equal priorities.
        if (candidate == kDefaultRegion || region.priority > regions[candidate].priority) candidate = i;
    }
    if (candidate != kDefaultRegion) return candidate;
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i].kind == kFallbackRegion) return i;
    return kDefaultRegion;
}
}  // namespace

const MusicRegion& DefaultMusicRegion() {
    static const MusicRegion* region = new MusicRegion(BuildDefaultRegion());
    return *region;
}

void SetMusicRegions(std::vector<MusicRegion> regions) {
    MusicRegionList() = std::move(regions);
    Selection().known = false;
}

const MusicRegion& SelectMusicRegion() {
    const uint8_t mode = GetScreenMode();
    if (mode == kScreenLogin || mode == kScreenCharacterCreation) return DefaultMusicRegion();
    const std::vector<MusicRegion>& regions = MusicRegionList();
    const WorldCell cell = PlayerWorldCell();
    RegionSelection& selection = Selection();
    if (!selection.known || selection.cell != cell || selection.listSize != regions.size()) {
        selection.index = WalkRegions(regions, cell);
        selection.known = true;
        selection.cell = cell;
        selection.listSize = regions.size();
        ++selection.walks;
    }
    return selection.index < regions.size() ? regions[selection.index] : DefaultMusicRegion();
}

uint64_t MusicRegionWalks() { return Selection().walks; }

bool MusicRegionsEqual(const MusicRegion& a, const MusicRegion& b) { return a == b; }

std::string MusicTrackPath(uint16_t trackId) { return std::string(kMusicFolder) + "/" + std::to_string(trackId) + ".ogg"; }
