#include "audio/ambient_zones.h"

#include <algorithm>
#include <random>

#include "audio/sound_effects.h"
#include "audio/zone_rects.h"
#include "state/game_state.h"

namespace {
struct ZoneSchedules {
    std::vector<AmbientZoneState> states;  // by zone index
    // The zones that apply where the player stood at the last frame, in list
    // order: worked out again only when the player's cell, the zone
    // condition or the zone list changes, so that a frame costs the zones
    // that apply, not every zone's rectangles.
    std::vector<size_t> applying;
    bool applyingKnown = false;
    WorldCell cell;
    uint8_t condition = 0;
};

ZoneSchedules& Schedules() {
    static ZoneSchedules schedules;
    return schedules;
}

std::vector<AmbientZoneState>& States() { return Schedules().states; }

void Clear(AmbientZoneState& state) {
    const uint64_t hash = state.contentHash;
    state = AmbientZoneState{};
    state.contentHash = hash;
}

uint64_t Combine(uint64_t seed, uint64_t value) { return seed ^ (value + 0x9e3779b9u + (seed << 6) + (seed >> 2)); }

uint64_t RectHash(const ZoneRect& rect) {
    uint64_t seed = 0;
    for (int32_t value : {rect.colA, rect.rowA, rect.colB, rect.rowB})
        seed = Combine(seed, static_cast<uint64_t>(static_cast<int64_t>(value)));  // sign-extended
    return seed;
}

// Base minus jitter to base plus jitter, in 64 bits: the lower bound stops
// at 0 and the upper one cannot wrap.
uint64_t DelayBetween(uint32_t base, uint32_t jitter) {
    const uint64_t low = base > jitter ? uint64_t{base} - jitter : 0;
    return AudioRandomBetween(low, uint64_t{base} + jitter);
}

uint64_t FirstDelay(const AmbientZone& zone) {
    if (zone.firstDelayBaseMs == 0) return 0;
    return DelayBetween(zone.firstDelayBaseMs, zone.firstDelayJitterMs);
}

bool ConditionMatches(const AmbientZone& zone, uint8_t condition) {
    return zone.conditions.empty() ||
           std::find(zone.conditions.begin(), zone.conditions.end(), condition) != zone.conditions.end();
}

void ScheduleFirstTurn(AmbientZoneState& state, const AmbientZone& zone, uint64_t now) {
    state.waiting = true;
    state.nextMs = now + FirstDelay(zone);
}

void TakeTurn(AmbientZoneState& state, const AmbientZone& zone, uint64_t now) {
    const uint16_t soundId = zone.sounds[AudioRandomBetween(0, zone.sounds.size() - 1)];
    const int32_t length = PlaySound(soundId, IsForcedSound(soundId));
    if (length > 0) {
        state.playing = true;
        state.waiting = false;
        state.playEndMs = now + static_cast<uint64_t>(length);
        return;
    }
    // A silent turn, or a sound that could not play: the next turn follows
    // after a normal interval.
    state.nextMs = now + AmbientZoneNextDelay(zone);
}

bool ZoneApplies(const AmbientZone& zone, WorldCell cell, uint8_t condition) {
    return !zone.sounds.empty() && ConditionMatches(zone, condition) && AnyZoneRectContains(zone.rects, cell);
}

// Works out which zones apply when the player's cell or condition, or the
// list, has changed since the last frame, and clears the state of every
// zone that applied then and no longer does: the state of a zone that does
// not apply stays cleared, as only a zone that applies takes steps.
void UpdateApplyingZones(const std::vector<AmbientZone>& zones, WorldCell cell, uint8_t condition) {
    ZoneSchedules& schedules = Schedules();
    if (schedules.applyingKnown && schedules.cell == cell && schedules.condition == condition) return;
    std::vector<size_t> applying;
    for (size_t i = 0; i < zones.size(); ++i)
        if (ZoneApplies(zones[i], cell, condition)) applying.push_back(i);
    // Both lists are in index order.
    auto still = applying.begin();
    for (size_t before : schedules.applying) {
        while (still != applying.end() && *still < before) ++still;
        const bool applies = still != applying.end() && *still == before;
        if (!applies && before < schedules.states.size()) Clear(schedules.states[before]);
    }
    schedules.applying = std::move(applying);
    schedules.applyingKnown = true;
    schedules.cell = cell;
    schedules.condition = condition;
}

// One frame of a zone that applies where the player stands.
void StepZone(AmbientZoneState& state, const AmbientZone& zone, uint64_t now) {
    if (state.playing) {
        // The interval counts from the sound's end, so a zone's sounds never
        // overlap each other.
        if (now >= state.playEndMs) {
            state.waiting = true;
            state.playing = false;
            state.playEndMs = 0;
            state.nextMs = now + AmbientZoneNextDelay(zone);
        }
        return;
    }
    if (!state.entered) {
        state.entered = true;
        ScheduleFirstTurn(state, zone, now);
        return;
    }
    if (!state.waiting) {
        ScheduleFirstTurn(state, zone, now);
        return;
    }
    if (now >= state.nextMs) TakeTurn(state, zone, now);
}
}  // namespace

uint64_t AudioRandomBetween(uint64_t a, uint64_t b) {
    if (a == b) return a;
    std::uniform_int_distribution<uint64_t> draw(std::min(a, b), std::max(a, b));
    return draw(AudioRandomEngine());
}

uint64_t AmbientZoneNextDelay(const AmbientZone& zone) { return DelayBetween(zone.delayBaseMs, zone.delayJitterMs); }

uint64_t AmbientZoneHash(const AmbientZone& zone) {
    uint64_t seed = 0;
    for (uint64_t value : {uint64_t{zone.delayBaseMs}, uint64_t{zone.delayJitterMs}, uint64_t{zone.firstDelayBaseMs},
                           uint64_t{zone.firstDelayJitterMs}, uint64_t{zone.rects.size()},
                           uint64_t{zone.sounds.size()}, uint64_t{zone.conditions.size()}})
        seed = Combine(seed, value);
    for (const ZoneRect& rect : zone.rects) seed = Combine(seed, RectHash(rect));
    for (uint16_t soundId : zone.sounds) seed = Combine(seed, soundId);
    for (uint8_t condition : zone.conditions) seed = Combine(seed, condition);
    return seed;
}

void SetAmbientZones(std::vector<AmbientZone> zones) {
    std::vector<AmbientZoneState>& states = States();
    states.resize(zones.size());
    Schedules().applyingKnown = false;
    for (size_t i = 0; i < zones.size(); ++i) {
        const uint64_t hash = AmbientZoneHash(zones[i]);
        if (hash != states[i].contentHash) {
            states[i] = AmbientZoneState{};
            states[i].contentHash = hash;
        }
    }
    AmbientZoneList() = std::move(zones);
}

void UpdateAmbientZones() {
    const std::vector<AmbientZone>& zones = AmbientZoneList();
    ZoneSchedules& schedules = Schedules();
    // The session reset empties the list without a catalogue.
    if (schedules.states.size() != zones.size()) {
        schedules.states.resize(zones.size());
        schedules.applyingKnown = false;
    }
    UpdateApplyingZones(zones, PlayerWorldCell(), GetPlayerState().zoneCondition);
    const uint64_t now = AudioClockMs();
    for (size_t i : schedules.applying) StepZone(schedules.states[i], zones[i], now);
}

void ClearAmbientZoneStates() {
    ZoneSchedules& schedules = Schedules();
    schedules.states.clear();
    schedules.applying.clear();
    schedules.applyingKnown = false;
}

const std::vector<AmbientZoneState>& AmbientZoneStates() { return States(); }
