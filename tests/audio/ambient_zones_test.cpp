// The ambient zones on the fake audio: entering and leaving, the first delay
// and the intervals with their jitter, conditions, silent turns, the focus
// rules and a new catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "audio/ambient_zones.h"
#include "audio/sound_effects.h"
#include "audio/playback_device.h"
#include "audio/zone_rects.h"
#include "fake_audio.h"
#include "state/game_options.h"
#include "state/audio_lists.h"
#include "state/game_state.h"

namespace {
using AmbientZones = AudioTest;

// The player stands on the cell (row, col).
void StandOn(int row, int col) {
    // The state keeps the view's origin, 13 cells before the player on both axes, so standing on
    // row 105 is stored as 92. Rows and columns under 13 would wrap in the unsigned cast.
    GetPlayerState().row = static_cast<uint16_t>(row - 13);
    GetPlayerState().col = static_cast<uint16_t>(col - 13);
}

// A zone over rows and columns 100 to 110 with the given sounds and delays.
AmbientZone Zone(std::vector<uint16_t> sounds, uint32_t base, uint32_t jitter, uint32_t firstBase,
                 uint32_t firstJitter = 0) {
    // Conditions stay empty, which lets the zone apply whatever the player's zone condition is; a
    // test that needs them sets them afterwards.
    AmbientZone zone;
    zone.rects = {{100, 100, 110, 110}};
    zone.sounds = std::move(sounds);
    zone.delayBaseMs = base;
    zone.delayJitterMs = jitter;
    zone.firstDelayBaseMs = firstBase;
    zone.firstDelayJitterMs = firstJitter;
    return zone;
}

// Sounds started since the test began.
size_t Started() {
    // Adds up plays rather than counting voices, so a voice played twice counts twice.
    size_t count = 0;
    for (const auto& [handle, voice] : Fake().voices) count += voice.plays;
    return count;
}

TEST_F(AmbientZones, AFirstDelayOfZeroPlaysOnTheFrameAfterEntering) {
    DefineSound(141, kSoundWavBuffered, 300);
    SetAmbientZones({Zone({141}, 2000, 0, 0)});
    StandOn(50, 50);
    // A frame outside the zone comes first, so that the next one sees the player enter.
    Frame();
    StandOn(105, 105);
    Frame();  // entering only schedules
    EXPECT_EQ(Started(), 0u);
    EXPECT_TRUE(AmbientZoneStates()[0].entered);
    Frame();
    EXPECT_EQ(Started(), 1u);
    EXPECT_TRUE(AmbientZoneStates()[0].playing);
}

TEST_F(AmbientZones, TurnsFollowTheFirstDelayThenTheIntervalFromEachSoundsEnd) {
    DefineSound(141, kSoundWavBuffered, 300);
    SetAmbientZones({Zone({141}, 2000, 0, 1000)});
    StandOn(100, 110);  // on the rectangle's edge
    Frame();
    // Entering scheduled the first turn 1000 ms ahead; this stops one millisecond short of it.
    Advance(999);
    EXPECT_EQ(Started(), 0u);
    Advance(1);
    EXPECT_EQ(Started(), 1u);
    // The sound lasts 300 ms; the interval counts from its end.
    Advance(300);
    EXPECT_TRUE(AmbientZoneStates()[0].waiting);
    // The sound started at 1000 ms and ended at 1300, so the next turn is due at 3300. This
    // reaches 3299; an interval counted from the sound's start would already have played at 3000.
    Advance(1999);
    EXPECT_EQ(Started(), 1u);
    Advance(1);
    EXPECT_EQ(Started(), 2u);
}

TEST_F(AmbientZones, DelaysSpanBaseMinusJitterToBasePlusJitterWithoutWrapping) {
    struct Case {
        uint32_t base;
        uint32_t jitter;
        uint64_t low;
        uint64_t high;
    };
    constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();
    const Case cases[] = {
        {10000, 15000, 0, 25000},          // jitter above the base stops at 0
        {5000, 5000, 0, 10000},
        {5000, 1000, 4000, 6000},
        {7000, 0, 7000, 7000},
        {kMax, kMax, 0, uint64_t{kMax} * 2},  // the upper bound needs 33 bits
        {1, kMax, 0, uint64_t{kMax} + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " +- " << c.jitter);
        const AmbientZone zone = Zone({141}, c.base, c.jitter, 0);
        uint64_t lowest = std::numeric_limits<uint64_t>::max(), highest = 0;
        // With evenly spread draws, the chance that 4000 of them all miss the lowest hundredth of
        // the span is 0.99 to the power of 4000, about 10 to the power of -18, so the closeness
        // checks below do not fail by bad luck. For 5000 +- 1000 the span is 2000 and the lowest
        // draw must be 4020 or less; for a jitter of 0 the tolerance is 0 and the delay must be
        // exact.
        for (int i = 0; i < 4000; ++i) {
            const uint64_t delay = AmbientZoneNextDelay(zone);
            lowest = std::min(lowest, delay);
            highest = std::max(highest, delay);
        }
        EXPECT_GE(lowest, c.low);
        EXPECT_LE(highest, c.high);
        // Both ends are reached, to within a hundredth of the span.
        EXPECT_LE(lowest - c.low, (c.high - c.low) / 100);
        EXPECT_LE(c.high - highest, (c.high - c.low) / 100);
    }
}

TEST_F(AmbientZones, ARandomBetweenTakesItsBoundsInEitherOrderAndEqualBoundsDrawNothing) {
    for (int i = 0; i < 200; ++i) {
        const uint64_t value = AudioRandomBetween(30, 20);
        EXPECT_GE(value, 20u);
        EXPECT_LE(value, 30u);
    }
    // A copy of the engine keeps its state from before the call. If equal bounds used up a draw,
    // the engines would differ and every later random value would shift.
    const std::mt19937 before = AudioRandomEngine();
    EXPECT_EQ(AudioRandomBetween(42, 42), 42u);
    EXPECT_TRUE(before == AudioRandomEngine());
}

TEST_F(AmbientZones, AnIntervalDrawnWithLargeJitterIsCountedFromTheSoundsEnd) {
    DefineSound(141, kSoundWavBuffered, 100);
    // The jitter exceeds the base, so the interval is 0 to 25000 ms; a wrapped subtraction would
    // put the next turn far beyond the upper check below.
    SetAmbientZones({Zone({141}, 10000, 15000, 0)});
    StandOn(105, 105);
    Frame();
    Frame();
    ASSERT_EQ(Started(), 1u);
    Advance(100);  // the sound ends: the next turn is 0 to 25 s away
    const AmbientZoneState& state = AmbientZoneStates()[0];
    ASSERT_TRUE(state.waiting);
    EXPECT_GE(state.nextMs, Fake().clockMs);
    EXPECT_LE(state.nextMs, Fake().clockMs + 25000);
}

TEST_F(AmbientZones, AZoneOfOnlySilentTurnsKeepsSchedulingAndPlaysNothing) {
    DefineSound(141, kSoundWavBuffered, 100);
    // Sound 0 is a silent turn. With nothing to wait for, the next turn is counted from this one.
    SetAmbientZones({Zone({0}, 500, 0, 0)});
    StandOn(105, 105);
    Frame();
    for (int i = 0; i < 10; ++i) {
        const uint64_t next = AmbientZoneStates()[0].nextMs;
        // Jumps straight to the planned turn, and the maximum keeps the clock from running
        // backwards. As the clock then equals the plan, the following turn must be exactly 500 ms
        // later.
        Fake().clockMs = std::max(Fake().clockMs, next);
        Frame();
        EXPECT_EQ(AmbientZoneStates()[0].nextMs, next + 500);
    }
    EXPECT_EQ(Started(), 0u);
}

TEST_F(AmbientZones, ConditionsChooseWhenTheZoneApplies) {
    DefineSound(141, kSoundWavBuffered, 100);
    AmbientZone zone = Zone({141}, 500, 0, 1000);
    zone.conditions = {2, 5};
    SetAmbientZones({zone});
    StandOn(105, 105);
    GetPlayerState().zoneCondition = 3;
    // Condition 3 is not in the zone's list, so standing inside for 5 seconds neither enters the
    // zone nor uses up its first delay, which starts when the condition becomes 5.
    Advance(5000);
    EXPECT_FALSE(AmbientZoneStates()[0].entered);
    GetPlayerState().zoneCondition = 5;
    Frame();  // a fresh first delay
    EXPECT_TRUE(AmbientZoneStates()[0].entered);
    Advance(999);
    EXPECT_EQ(Started(), 0u);
    Advance(1);
    EXPECT_EQ(Started(), 1u);
}

TEST_F(AmbientZones, LeavingLetsTheSoundFinishAndComingBackStartsAfresh) {
    DefineSound(141, kSoundWavBuffered, 1000);
    SetAmbientZones({Zone({141}, 5000, 0, 0)});
    StandOn(105, 105);
    Frame();
    Frame();
    ASSERT_EQ(Started(), 1u);
    // Keeps the first sound's handle, so its voice can still be checked after the player has left.
    const int32_t first = ActiveSoundList()[0].voice;
    StandOn(111, 105);  // one row outside
    Advance(200);
    EXPECT_FALSE(AmbientZoneStates()[0].entered);
    EXPECT_EQ(Voice(first).status, VoiceStatus::Playing);
    StandOn(105, 105);
    // The first sound lasts 1000 ms and only 400 have passed by the end of the next call, so both
    // voices overlap. On the old schedule a second sound would have had to wait for that end plus
    // 5000 ms.
    Advance(100);
    Advance(100);  // a new first sound, over the old one's end
    EXPECT_EQ(Started(), 2u);
    EXPECT_EQ(LiveVoices(false).size(), 2u);
}

TEST_F(AmbientZones, OverlappingZonesRunTheirOwnSchedules) {
    DefineSound(141, kSoundWavBuffered, 100);
    DefineSound(142, kSoundWavBuffered, 100);
    // Both zones cover the same cells and have the same delays; the second sound shows that one
    // zone's turn does not use up the other's.
    SetAmbientZones({Zone({141}, 500, 0, 0), Zone({142}, 500, 0, 0)});
    StandOn(105, 105);
    Frame();
    Frame();
    EXPECT_EQ(Started(), 2u);
}

TEST_F(AmbientZones, InTheBackgroundTurnsGoOnSilentlyExceptForTheAlwaysPlayedSounds) {
    DefineSound(141, kSoundWavBuffered, 100);
    DefineSound(200, kSoundWavBuffered, 100);
    SetAmbientZones({Zone({141}, 500, 0, 0), Zone({200}, 500, 0, 0)});
    SetWindowFocused(false);
    StandOn(105, 105);
    Frame();
    Frame();
    EXPECT_EQ(Started(), 1u);  // sound 200
    // The muted turn is still taken: the zone goes straight to waiting, 500 ms from this frame, as
    // there is no sound whose end it could count from.
    EXPECT_TRUE(AmbientZoneStates()[0].waiting);
    EXPECT_EQ(AmbientZoneStates()[0].nextMs, Fake().clockMs + 500);
    EXPECT_TRUE(AmbientZoneStates()[1].playing);
}

TEST_F(AmbientZones, ANewCatalogueKeepsTheSchedulesOfUnchangedZonesAtTheirIndex) {
    DefineSound(141, kSoundWavBuffered, 100);
    // The long first delay keeps the zones from playing during the test, so nextMs shows plainly
    // when a schedule was made: that frame's time plus 10000.
    const AmbientZone a = Zone({141}, 500, 0, 10000);
    AmbientZone b = Zone({141}, 700, 0, 10000);
    SetAmbientZones({a, b});
    StandOn(105, 105);
    Frame();
    const uint64_t scheduled = AmbientZoneStates()[0].nextMs;
    // Without this step a kept schedule and a fresh one would carry the same time, and the checks
    // could not tell them apart.
    Advance(10);
    // Same zones, the second one changed: only the first keeps its turn.
    b.sounds = {141, 142};
    SetAmbientZones({a, b});
    Frame();
    EXPECT_EQ(AmbientZoneStates()[0].nextMs, scheduled);
    EXPECT_EQ(AmbientZoneStates()[1].nextMs, Fake().clockMs + 10000);
    // A zone put in front moves every zone to another index.
    Advance(10);
    // Index 0 held a and now holds b, index 1 held b and now holds a, and index 2 is new, so no
    // zone matches what stood at its index and all three start afresh.
    SetAmbientZones({b, a, b});
    Frame();
    ASSERT_EQ(AmbientZoneStates().size(), 3u);
    for (const AmbientZoneState& state : AmbientZoneStates()) EXPECT_EQ(state.nextMs, Fake().clockMs + 10000);
    // Fewer zones: the states at the end go.
    SetAmbientZones({b});
    Frame();
    EXPECT_EQ(AmbientZoneStates().size(), 1u);
}

TEST_F(AmbientZones, StoppingAllSoundsForgetsEverySchedule) {
    DefineSound(141, kSoundWavBuffered, 100);
    SetAmbientZones({Zone({141}, 500, 0, 1000)});
    StandOn(105, 105);
    Frame();
    StopAllSounds();
    // The states themselves are gone, not just their times, so a later frame has to build them
    // anew.
    EXPECT_TRUE(AmbientZoneStates().empty());
}

TEST(AmbientZoneHash, ChangesWithEveryValueOfTheZone) {
    AmbientZone zone = Zone({141, 142}, 500, 100, 1000, 50);
    zone.conditions = {2};
    const uint64_t original = AmbientZoneHash(zone);
    EXPECT_EQ(AmbientZoneHash(zone), original);
    // Nine copies that each differ from the original in one place, so a field left out of the hash
    // fails under its own index.
    std::vector<AmbientZone> changed(9, zone);
    changed[0].delayBaseMs = 501;
    changed[1].delayJitterMs = 101;
    changed[2].firstDelayBaseMs = 1001;
    changed[3].firstDelayJitterMs = 51;
    changed[4].rects[0].rowB = -110;  // sign-extended: not the same as 4294967186
    changed[5].rects.push_back({0, 0, 0, 0});
    // The same sounds in another order must count as a change.
    changed[6].sounds = {142, 141};
    changed[7].conditions = {3};
    changed[8].conditions.clear();
    for (size_t i = 0; i < changed.size(); ++i) EXPECT_NE(AmbientZoneHash(changed[i]), original) << i;
}

TEST(ZoneRects, BoundsAreIncludedInEitherOrder) {
    struct Case {
        ZoneRect rect;
        WorldCell cell;
        bool inside;
    };
    // A rectangle is given as column, row, column, row, while a cell is row, column: {10, 20, 30,
    // 40} covers columns 10 to 30 and rows 20 to 40, so the cell {19, 15} fails on its row and
    // {25, 31} on its column.
    const Case cases[] = {
        {{10, 20, 30, 40}, {20, 10}, true},   // row 20, col 10: the corner
        {{10, 20, 30, 40}, {40, 30}, true},
        {{30, 40, 10, 20}, {25, 15}, true},   // given the other way round
        {{10, 20, 30, 40}, {19, 15}, false},
        {{10, 20, 30, 40}, {25, 31}, false},
        {{-5, -5, 5, 5}, {0, 0}, true},
        {{7, 7, 7, 7}, {7, 7}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneRectContains(c.rect, c.cell), c.inside) << c.cell.row << "," << c.cell.col;
    // An empty list of rectangles contains no cell.
    EXPECT_FALSE(AnyZoneRectContains({}, WorldCell{0, 0}));
}
}  // namespace
