// The game-master and debug requests. They are sent as written: the server
// decides every right, the client checks none. Main thread only; each passes
// the request throttle and returns true when its request was handed on.
#pragma once

#include <cstdint>

#include "data/gm_commands.h"

// The GmCommandCode and its two arguments, each cut to 16 bits.
bool nw_SendGmCommand(int32_t code, int32_t first, int32_t second);
// Code 1 asks for the containers' debug listing ("/debug containers").
inline constexpr int32_t kDebugContainers = 1;
bool nw_SendDebugRequest(int32_t code);
