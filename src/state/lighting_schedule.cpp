/*
 * Holds the one schedule, edited by reference; resetting restores the struct's defaults.
 */
#include "state/lighting_schedule.h"

namespace {
LightingSchedule g_schedule;
}

LightingSchedule& GetLightingSchedule() { return g_schedule; }
void ResetLightingSchedule() { g_schedule = LightingSchedule{}; }
