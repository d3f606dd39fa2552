#pragma once
// The party window (window 11): the members of the player's party as the
// server last described them, one row each with a presence icon, the name
// and, for a present member, its two flags and the trends of its three
// attributes. It handles no click of its own and sends nothing.
#include <string>

#include "platform/view_mapping.h"
#include "state/party_list.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

// What a present member's row reads: the name, " (MR)", " (RA)", then the
// strength, intelligence and dexterity trends (" (STR++)", " (INT-)" ...).
std::string PartyMemberLine(const PartyMember& member);

// The content of the window whose top-left corner is (x, y): the body, then
// the members with a name in slot order, rows closing up over free slots;
// "- No Members -" centred when there is none. Texts are black, grey while
// the player is a ghost; absent members are drawn in their own colour.
WindowContent BuildPartyWindowContent(float x, float y, const PartyList& party, bool playerIsGhost);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kPartyWindow>();
inline constexpr auto& LayoutPartyWindow = FramedLayout<kPartyWindow>;
inline constexpr auto& DrawPartyWindow = FramedDraw<kPartyWindow>;
inline constexpr auto& IsPartyWindowOpen = FramedIsOpen<kPartyWindow>;
inline constexpr auto& SetPartyWindowOpen = FramedSetOpen<kPartyWindow>;
inline constexpr auto& SetPartyWindowPosition = FramedSetPosition<kPartyWindow>;
inline constexpr auto& GetPartyWindowRect = FramedGetRect<kPartyWindow>;
