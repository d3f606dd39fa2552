/*
 * Copies what the server reports about time and light into shared state, each handler working
 * independently of the others.
 */
#include "net/handlers/light_and_time.h"

#include "data/calendar.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "state/lighting_schedule.h"

// The message's arrival is the whole signal: nothing is read from it, and the flag is only ever
// set here.
void nw_HandleLightingOverride(NetworkMessage&) { GetPlayerState().lightingOverride = true; }

void nw_HandleServerTime(NetworkMessage& message) { SetServerTime(message.PopU64()); }

void nw_HandleDarkness(NetworkMessage& message) {
    const uint8_t flag = message.PopU8();
    // Any value but 0 means darkness.
    if (flag == 0) {
        GetPlayerState().darkness = false;
        return;
    }
    GetPlayerState().darkness = true;
    // Said again for every such message, not only when darkness begins.
    ShowFeedback("You are shrouded in darkness.", false, true);
}

void nw_HandleLightingSchedule(NetworkMessage& message) {
    // Stored as given, without a range check.
    LightingSchedule schedule;
    // The pops follow the wire order, minute before hour and end before start; reordering them
    // would put values into the wrong fields.
    schedule.nightEndMinute = message.PopU8();
    schedule.nightEndHour = message.PopU8();
    schedule.nightStartMinute = message.PopU8();
    schedule.nightStartHour = message.PopU8();
    schedule.dayEndMinute = message.PopU8();
    schedule.dayEndHour = message.PopU8();
    schedule.dayStartMinute = message.PopU8();
    schedule.dayStartHour = message.PopU8();
    GetLightingSchedule() = schedule;
}
