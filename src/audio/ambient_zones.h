#pragma once
// The ambient sound zones: while the player's cell lies in a zone the server
// defined (and the player's zone condition matches), the zone plays one of
// its sounds at random, waits for it to end plus a random interval, plays the
// next, and so on. Leaving the zone forgets its schedule without cutting a
// sound it started. Run once per frame by UpdateSoundEffects; main thread
// only.
#include <cstdint>
#include <vector>

#include "state/audio_lists.h"

struct AmbientZoneState {
    bool entered = false;  // the player has been inside since the state was cleared
    bool waiting = false;  // a turn is due at nextMs
    bool playing = false;  // the zone's sound plays until playEndMs
    uint64_t nextMs = 0;     // on AudioClockMs
    uint64_t playEndMs = 0;  // on AudioClockMs
    uint64_t contentHash = 0;  // the AmbientZoneHash of the zone at this state's index, from its catalogue
};

// Replaces the zone list with a new catalogue's zones and hashes each zone
// once, there: a zone unchanged at its index keeps its schedule, any other
// starts afresh. No frame hashes a zone again.
void SetAmbientZones(std::vector<AmbientZone> zones);
// The per-frame scheduler over the server's zone list.
void UpdateAmbientZones();
// Forgets every zone's schedule (the sounds started go on).
void ClearAmbientZoneStates();
// One state per zone, by index; as long as the zone list after an update.
const std::vector<AmbientZoneState>& AmbientZoneStates();

// A hash of every value of the zone, so that a new catalogue keeps the
// schedule of exactly the zones that are unchanged at their index.
uint64_t AmbientZoneHash(const AmbientZone& zone);
// The interval after a sound: base minus jitter (never below 0) to base plus
// jitter.
uint64_t AmbientZoneNextDelay(const AmbientZone& zone);
// Uniform between a and b, both included, in either order; equal bounds give
// that bound without a draw from the audio random engine.
uint64_t AudioRandomBetween(uint64_t a, uint64_t b);
