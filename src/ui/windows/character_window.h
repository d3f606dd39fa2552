#pragma once
// The character window (window 10): what the player wears. Over the figure of
// its body picture it shows the icon of the item worn in each equipment slot
// 1 to 12 and, for items that do not stack, their condition. It only shows:
// it has no click of its own, sends nothing and has no reset (the session
// reset leaves it alone). Every frame reads the equipment and the pack afresh.
#include <array>
#include <cstdint>

#include "platform/view_mapping.h"
#include "state/game_state.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

// The content of the window whose top-left corner is (x, y): the body
// picture, then for each equipment slot in ascending order that has a place
// on the figure and names a pack row 1 to 38 holding an item of a known type
// (id 1 to 6999) whose icon lies in the icon grid, the icon and, when not
// empty, the item's condition text in green. Anything else draws nothing
// for that slot.
WindowContent BuildCharacterWindowContent(float x, float y,
                                          const std::array<uint16_t, kEquipmentSlotCount>& equipment,
                                          const ItemSlotList& pack);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kCharacterWindow>();
inline constexpr auto& DrawCharacterWindow = FramedDraw<kCharacterWindow>;
inline constexpr auto& SetCharacterWindowOpen = FramedSetOpen<kCharacterWindow>;
inline constexpr auto& SetCharacterWindowPosition = FramedSetPosition<kCharacterWindow>;
inline constexpr auto& GetCharacterWindowRect = FramedGetRect<kCharacterWindow>;
