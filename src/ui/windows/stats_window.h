#pragma once
// The statistics window (window 13): the player's own status from the last
// world update: class and level, the three attributes with their trends, two
// status values, the magic or special points, the carried weight and a
// hunger word. The labels are part of the body picture; the window draws the
// values right-aligned in two columns. The fighting classes (Fighter, Ranger,
// Rogue) have a body picture of their own, one unit higher, and the window's
// height follows the picture shown. It has no reset and sends nothing.
#include <cstdint>

#include "platform/view_mapping.h"
#include "state/game_state.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

// The body picture (window part) for a class id: the fighting classes' for
// 3, 4 and 5 (also 13, 14 and 15), the other one for every other id.
int StatsBodyPart(uint8_t classId);
// 0 "Starving", 1 to 1749 "Very Hungry", to 3499 "A bit Hungry", to 5249
// "Full", from 5250 "Very Full".
const char* StatsHungerWord(uint16_t food);

// The content of the window whose top-left corner is (x, y): the body, and
// once a world update has arrived the header and the values (black, grey
// "-" marks while the player is a ghost).
WindowContent BuildStatsWindowContent(float x, float y, const PlayerState& player, int32_t carriedWeight,
                                      bool worldReceived);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kStatsWindow>();
// Also sets the window's height from the body picture it draws.
inline constexpr auto& DrawStatsWindow = FramedDraw<kStatsWindow>;
inline constexpr auto& IsStatsWindowOpen = FramedIsOpen<kStatsWindow>;
inline constexpr auto& SetStatsWindowOpen = FramedSetOpen<kStatsWindow>;
inline constexpr auto& SetStatsWindowPosition = FramedSetPosition<kStatsWindow>;
inline constexpr auto& GetStatsWindowRect = FramedGetRect<kStatsWindow>;
