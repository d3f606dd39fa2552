// When the server's day and night begin and end, in game hours and minutes;
// the lighting pass reads it in lighting mode 1. Main thread only.
#pragma once

#include <cstdint>

struct LightingSchedule {
    uint8_t dayStartHour = 7;
    uint8_t dayStartMinute = 0;
    uint8_t dayEndHour = 18;
    uint8_t dayEndMinute = 59;
    uint8_t nightStartHour = 22;
    uint8_t nightStartMinute = 0;
    uint8_t nightEndHour = 3;
    uint8_t nightEndMinute = 59;
};

LightingSchedule& GetLightingSchedule();
// Day from 7:00 to 18:59, night from 22:00 to 3:59.
void ResetLightingSchedule();
