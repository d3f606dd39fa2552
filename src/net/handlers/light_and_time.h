// The server's clock, its day and night schedule and the two light flags of
// the player.
#pragma once

#include "net/network_message.h"

void nw_HandleLightingOverride(NetworkMessage& message);  // 35
void nw_HandleServerTime(NetworkMessage& message);        // 82
void nw_HandleDarkness(NetworkMessage& message);          // 94
void nw_HandleLightingSchedule(NetworkMessage& message);  // 106
