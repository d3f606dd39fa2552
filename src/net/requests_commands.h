// The requests of the party, pet, meeting, naming, summoning and key-binding
// chat commands. Each passes the request throttle; each returns true when its
// request was handed on. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "state/hotkey_binding_list.h"

// Mode bytes of the chat commands.
inline constexpr uint8_t kMeetMode = 0;        // "/meet "
inline constexpr uint8_t kTeamMeetMode = 1;    // "/tmeet "
inline constexpr int32_t kTeamNameMode = 0;    // "/tname "
inline constexpr int32_t kPlayerNameMode = 1;  // "/pname "
inline constexpr int32_t kSummonMode = 1;      // "/summon "
inline constexpr int32_t kReturnMode = 2;      // "/return "

bool nw_SendMeet(std::string name, uint8_t mode);
bool nw_SendNameCommand(std::string text, int32_t mode);
bool nw_SendSummonOrReturn(std::string name, int32_t mode);
// Pet slots 0 to 6.
bool nw_SendPetName(int32_t slot, std::string name);
bool nw_SendPetSwap(int32_t first, int32_t second);
// The binding in its own order: command, item id, key code cut to 16 bits,
// then Control, Shift and Alt as 1 or 0.
bool nw_SendHotkeyBinding(HotkeyBinding binding);
