#pragma once
// Which music applies where the player stands: the server's music regions,
// with a built-in default region for the login and character-creation
// screens and wherever no server region applies.
#include <cstdint>
#include <string>
#include <vector>

#include "state/audio_lists.h"

inline constexpr char kMusicFolder[] = "assets/Music";

// Tracks 1, 2, 3, 4, 5 and 8, fading in and out, 250 ms apart.
const MusicRegion& DefaultMusicRegion();
// Replaces the server's regions with a message's; the region that applies
// is worked out afresh at the next selection.
void SetMusicRegions(std::vector<MusicRegion> regions);
// The default region on the login and character-creation screens; else the
// positional region of highest priority containing the player's cell (the
// earliest among equals), else the first fallback region, else the default.
// The regions are walked only when the player's cell or the region list
// has changed since the last walk, as the ambient zones are.
const MusicRegion& SelectMusicRegion();
// How many times the selection has walked the regions in this run.
uint64_t MusicRegionWalks();
// Every field compared, the track and rectangle lists in order.
bool MusicRegionsEqual(const MusicRegion& a, const MusicRegion& b);
// "assets/Music/" and the decimal track id, then ".ogg".
std::string MusicTrackPath(uint16_t trackId);
