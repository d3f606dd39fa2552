/*
 * Owns the region list, which callers read and change in place.
 */
#include "state/music_regions.h"

namespace {
std::vector<MusicRegion> g_regions;
}

std::vector<MusicRegion>& GetMusicRegions() { return g_regions; }
