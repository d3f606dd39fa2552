#pragma once
// The pets window (window 12): the player's seven pet slots, each with its
// number, the pet's species and name, its status (its current command, or
// whether it is in the stable) and its hunger. It only shows: the "/pet" and
// "/petswap" commands act on pets.
#include "platform/view_mapping.h"
#include "state/game_state.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

// 1 "Heel", 2 "Stay", 3 "Guard", 4 "Attack"; any other value "".
const char* PetCommandWord(uint8_t command);
// 1 "Starving" ... 5 "Full", 6 and 7 "Very Full"; 0 and above 7 "NA".
const char* PetHungerWord(uint8_t hunger);

// The content of the window whose top-left corner is (x, y): the body, and
// once a world update has arrived the seven slots, three lines each.
WindowContent BuildPetsWindowContent(float x, float y, const PetSlots& pets, bool playerIsGhost,
                                     bool worldReceived);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kPetsWindow>();
inline constexpr auto& DrawPetsWindow = FramedDraw<kPetsWindow>;
inline constexpr auto& SetPetsWindowOpen = FramedSetOpen<kPetsWindow>;
inline constexpr auto& SetPetsWindowPosition = FramedSetPosition<kPetsWindow>;
inline constexpr auto& GetPetsWindowRect = FramedGetRect<kPetsWindow>;
