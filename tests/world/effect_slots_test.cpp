// The effect slots on an injected clock: when a pair starts, keeps, ends and
// starts again, how fast each type counts its frames, and the slots that
// do not exist.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/seam_guard.h"
#include "world/effects.h"

namespace {
// The clock the effects read through the nowMs seam. It moves only when a test changes it, so
// elapsed times are exact.
uint64_t g_now = 0;
uint64_t Now() { return g_now; }

class EffectSlots : public testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        GetEffectSeams().nowMs = Now;
        InitEffects();
    }
    // Advances slot k in steps of at most `stepMs` until the clock reads `untilMs`.
    static void RunUntil(int k, uint64_t untilMs, uint64_t stepMs = 16) {
        // The last step is shortened to land exactly on untilMs: 1254 ms in steps of 16 makes 78
        // full steps and one of 6. When the clock is already there, the slot is not advanced at
        // all.
        while (g_now < untilMs) {
            g_now = std::min(untilMs, g_now + stepMs);
            AdvanceEffectSlot(k);
        }
    }
    // Constructed before SetUp runs, so it receives the seams as they were before nowMs is
    // replaced.
    SeamGuard<EffectSeams> seams_{GetEffectSeams()};
};

TEST_F(EffectSlots, AOneShotPlaysItsFramesEndsAndStaysEndedUntilItsPairLeavesTheSlot) {
    SetEffectSlot(3, 7, 101);  // 20 frames of 66 ms
    // Each 16 ms step is shorter than a 66 ms frame, so reaching frame 19 depends on the fractions
    // carried from call to call. Frame 19 is the last of the 20, counted from 0, and is still
    // active until another 66 ms pass.
    RunUntil(3, 1000 + 66 * 19);
    EXPECT_TRUE(GetEffectSlot(3).active);
    EXPECT_EQ(GetEffectSlot(3).frame, 19);
    RunUntil(3, 1000 + 66 * 20);
    EXPECT_FALSE(GetEffectSlot(3).active);
    EXPECT_TRUE(GetEffectSlot(3).finished);

    SetEffectSlot(3, 7, 101);  // the same pair again: still ended
    EXPECT_FALSE(GetEffectSlot(3).active);
    // The pair 0, 0 clears the finished state, which is why the same pair can start again on the
    // next line.
    SetEffectSlot(3, 0, 0);
    SetEffectSlot(3, 7, 101);
    EXPECT_TRUE(GetEffectSlot(3).active);
    EXPECT_EQ(GetEffectSlot(3).frame, 0);
}

TEST_F(EffectSlots, AFrameThatJumpsPastTheLastOneEndsTheAnimation) {
    SetEffectSlot(0, 9, 138);  // 6 frames of 100 ms
    for (int i = 0; i < 3; ++i) {
        g_now += 250;  // frames 2, 5, then 7: past the last without landing on 6
        // The time adds up to 2.5, 5 and 7.5 frames, so an ending that waited for exactly frame 6
        // would never come.
        AdvanceEffectSlot(0);
    }
    EXPECT_FALSE(GetEffectSlot(0).active);
    EXPECT_TRUE(GetEffectSlot(0).finished);
}

TEST_F(EffectSlots, EachTypeCountsAFrameAfterItsOwnDuration) {
    struct Case {
        uint8_t type;
        int32_t ms;
    };
    const Case cases[] = {{94, 40},  {187, 40}, {92, 50},  {174, 50},  {90, 55},  {139, 55}, {146, 55},
                          {99, 60},  {144, 60}, {100, 65}, {145, 65},  {91, 66},  {138, 100}, {101, 66},
                          {140, 66}, {186, 66}, {93, 50},  {200, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        InitEffects();
        g_now = 5000;
        SetEffectSlot(1, 4, c.type);
        // Two slots start the same pair at the same moment, one advanced 1 ms before the frame is
        // due and the other exactly on time. For type 94 that is 5039 and 5040, giving frames 0
        // and 1.
        SetEffectSlot(2, 4, c.type);
        g_now = 5000 + uint64_t(c.ms) - 1;
        AdvanceEffectSlot(1);
        g_now = 5000 + uint64_t(c.ms);
        AdvanceEffectSlot(2);
        EXPECT_EQ(GetEffectSlot(1).frame, 0);
        // Types with no frames to play (93, 200) count only in the fraction.
        const bool counts = IsLoopingEffect(c.type) || EffectFrameLimits()[c.type] > 1;
        EXPECT_EQ(GetEffectSlot(2).frame, counts ? 1 : 0);
        EXPECT_EQ(EffectFrameMs(c.type), c.ms);
    }
}

TEST_F(EffectSlots, ALoopingTypeNotDrawnForFiveSecondsAdvancesByAQuarterSecondOnly) {
    SetEffectSlot(4, 11, 94);  // 40 ms, looping
    g_now += 5000;
    AdvanceEffectSlot(4);
    // The 5000 ms gap counts as 250 ms, and 250 / 40 is 6.25: frame 6 with a quarter left over.
    // Uncapped, it would be 125 frames.
    EXPECT_EQ(GetEffectSlot(4).frame, 6);
    EXPECT_DOUBLE_EQ(GetEffectSlot(4).frameFraction, 0.25);
    EXPECT_TRUE(GetEffectSlot(4).active);
}

TEST_F(EffectSlots, TheHeldTypeStaysOnItsOnlyFrameAndTypesWithoutFramesNeverEnd) {
    SetEffectSlot(0, 1, 140);
    SetEffectSlot(1, 1, 93);
    SetEffectSlot(2, 1, 200);
    // The slots share one clock, so they run one after another for 3000, 6000 and 9000 ms, each
    // from where the previous one stopped.
    for (int k : {0, 1, 2}) RunUntil(k, g_now + 3000 * uint64_t(k + 1));
    EXPECT_TRUE(GetEffectSlot(0).active);
    EXPECT_EQ(GetEffectSlot(0).frame, 0);
    for (int k : {1, 2}) {
        EXPECT_TRUE(GetEffectSlot(k).active);
        EXPECT_FALSE(GetEffectSlot(k).finished);
        EXPECT_EQ(GetEffectSlot(k).frame, 0);
    }
}

TEST_F(EffectSlots, AStartAtClockTimeZeroStillCountsFromThere) {
    g_now = 0;  // the client's clock starts at 0: that is a time like any other
    SetEffectSlot(5, 2, 94);
    // Were a start time of 0 taken to mean "not started", these 40 ms would be lost and the frame
    // would stay 0.
    g_now = 40;
    AdvanceEffectSlot(5);
    EXPECT_EQ(GetEffectSlot(5).frame, 1);
}

TEST_F(EffectSlots, AClockThatGoesBackCountsNothing) {
    SetEffectSlot(5, 2, 94);
    // The slot started at 1000. In unsigned arithmetic 900 - 1000 wraps to a huge number, so the
    // step back has to count as no time.
    g_now = 900;
    AdvanceEffectSlot(5);
    EXPECT_EQ(GetEffectSlot(5).frame, 0);
    EXPECT_DOUBLE_EQ(GetEffectSlot(5).frameFraction, 0);
}

TEST_F(EffectSlots, AChangedPairRestartsAndThePairZeroResetsTheSlotAndItsSwarm) {
    SetEffectSlot(6, 5, 94);
    // 200 ms are five frames of type 94, which moves the slot off frame 0 so that the restart is
    // visible.
    g_now += 200;
    AdvanceEffectSlot(6);
    GetSwarmState(6).initialised = true;
    SetEffectSlot(6, 6, 95);
    EXPECT_EQ(GetEffectSlot(6).frame, 0);
    EXPECT_EQ(GetEffectSlot(6).effectId, 6);
    EXPECT_EQ(GetEffectSlot(6).swarmFrame, -1);
    EXPECT_FALSE(GetSwarmState(6).initialised);
    g_now += 200;
    AdvanceEffectSlot(6);
    SetEffectSlot(6, 5, 94);
    EXPECT_EQ(GetEffectSlot(6).frame, 0);

    // The cells and the swarm flag are set by hand so that the reset has something to clear.
    GetEffectSlot(6).flameCells.resize(40);
    GetSwarmState(6).initialised = true;
    SetEffectSlot(6, 0, 0);
    EXPECT_FALSE(GetEffectSlot(6).active);
    EXPECT_EQ(GetEffectSlot(6).effectId, 0);
    EXPECT_TRUE(GetEffectSlot(6).flameCells.empty());
    EXPECT_FALSE(GetSwarmState(6).initialised);
    EXPECT_TRUE(GetSwarmState(6).respawnAll);
}

TEST_F(EffectSlots, SlotsOutsideTheTableAreIgnored) {
    for (int k : {-1, 25, 1000}) {
        SetEffectSlot(k, 3, 94);
        EXPECT_FALSE(AdvanceEffectSlot(k));
        EXPECT_FALSE(GetEffectSlot(k).active);
    }
    // Confirms that none of the rejected indices started an animation in a real slot.
    for (int k = 0; k < kEffectAnimationSlots; ++k) EXPECT_FALSE(GetEffectSlot(k).active);
}

TEST_F(EffectSlots, TheSeedMixesThePairAndTheSlot) {
    SetEffectSlot(0, 1, 1);
    // With effect and type both 1, each multiplier appears unchanged, and slot 0 adds nothing.
    // Slot 2 below mixes in 262142.
    EXPECT_EQ(GetEffectSlot(0).seed, 2654435761u ^ 40503u);
    SetEffectSlot(2, 1, 1);
    EXPECT_EQ(GetEffectSlot(2).seed, 2654435761u ^ 40503u ^ (2u * 131071u));
    uint32_t s = 0;
    EXPECT_EQ(NextEffectNumber(s), 1013904223u);
    // The second call continues from the state the first left in s, and the product wraps modulo
    // 2^32.
    EXPECT_EQ(NextEffectNumber(s), 1013904223u * 1664525u + 1013904223u);
}

TEST(EffectRandom, StaysInsideItsBoundsInEitherOrder) {
    for (int i = 0; i < 200; ++i) {
        // The larger bound is passed first on purpose: the result must still lie in -3 to 5, both
        // ends included.
        const int32_t v = EffectRandomInRange(5, -3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 5);
    }
    EXPECT_EQ(EffectRandomInRange(7, 7), 7);
}
}  // namespace
