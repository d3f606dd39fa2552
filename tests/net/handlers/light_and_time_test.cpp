// The light flags, the day and night schedule and the server clock.
#include <gtest/gtest.h>

#include "data/calendar.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/lighting_schedule.h"
#include "support/handler_test_fixture.h"

namespace {
using LightAndTime = HandlerTest;
}

TEST_F(LightAndTime, DarknessIsSaidForEveryMessageThatSetsIt) {
    // Any nonzero flag sets darkness, and a repeat is announced again: 1, 1 and 7 give the three
    // lines expected below, while 0 adds none. The closing 7 turns the state back on after the 0.
    for (uint8_t flag : {1, 1, 0, 7}) ASSERT_TRUE(Dispatch(Body(MsgDarkness).U8(flag)));
    EXPECT_TRUE(GetPlayerState().darkness);
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>(3, "system: You are shrouded in darkness."));
    // Emptied so that the last check sees only what the clearing flag records.
    RecordedCalls().clear();
    ASSERT_TRUE(Dispatch(Body(MsgDarkness).U8(0)));
    EXPECT_FALSE(GetPlayerState().darkness);
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(LightAndTime, LightingOverrideHasNoBody) {
    // The body stays empty: the message's arrival alone sets the override.
    ASSERT_TRUE(Dispatch(Body(MsgLightingOverride)));
    EXPECT_TRUE(GetPlayerState().lightingOverride);
}

TEST_F(LightAndTime, LightingScheduleIsStoredInFieldOrderWithoutRangeCheck) {
    // Hour 25 and minute 70 lie outside a clock's range and must come back unchanged; eight
    // distinct values expose any swapped fields.
    ASSERT_TRUE(Dispatch(Body(MsgLightingSchedule).U8(25).U8(70).U8(18).U8(30).U8(21).U8(15).U8(4).U8(45)));
    const LightingSchedule& s = GetLightingSchedule();
    EXPECT_EQ(std::vector<int>({s.dayStartHour, s.dayStartMinute, s.dayEndHour, s.dayEndMinute, s.nightStartHour,
                                s.nightStartMinute, s.nightEndHour, s.nightEndMinute}),
              std::vector<int>({25, 70, 18, 30, 21, 15, 4, 45}));
}

TEST_F(LightAndTime, ServerTimeSetsTheGameClock) {
    ASSERT_TRUE(Dispatch(Body(MsgServerTime).U64(1700000000)));
    EXPECT_EQ(GetServerTime(), 1700000000u);
    // Still runs when the comparison above fails, since EXPECT_EQ does not leave the test.
    ResetCalendar();
}
