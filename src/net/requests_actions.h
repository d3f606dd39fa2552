// The requests that make the character do something in the world: the action
// request with its one-byte code, walking to a cell, an action aimed at a
// creature or at a map cell, the special attack and the foretelling. Main
// thread only; each returns true when its request was handed on.
#pragma once

#include <cstdint>

// Action codes with a meaning of their own. Steps are 1 to 8; every other
// code (simple chat commands, spells without a target, menu entries) is sent
// as its caller gives it.
inline constexpr uint8_t kActionPackRefresh = 9;
inline constexpr uint8_t kActionContainerRefresh = 16;
inline constexpr uint8_t kActionShopBuyList = 17;
inline constexpr uint8_t kActionShopSellList = 18;
inline constexpr uint8_t kActionLogout = 27;
inline constexpr uint8_t kActionHelp = 48;
inline constexpr uint8_t kActionBankRefresh = 52;
inline constexpr uint8_t kActionFirstTurn = 62;
inline constexpr uint8_t kActionLastTurn = 69;
inline constexpr uint8_t kActionTraderOffer = 160;
inline constexpr uint8_t kActionSwiftStrides = 183;

inline constexpr uint64_t kHelpGapMs = 120000;
// Target modes above this are the give and bank-transfer modes, which never
// become target actions.
inline constexpr int32_t kHighestTargetActionMode = 300;

// A step (1 to 8) passes the movement cooldown, the step scroll, the weight
// and the map bounds; other codes pass the action cooldown unless forced, and
// the help (48) passes its own two-minute interval first. Code 0 is never
// sent. forced has no effect on steps.
bool nw_SendAction(uint8_t code, bool forced);
// From the player's own cell to (toRow, toCol), through the request throttle
// and the weight check.
bool nw_SendWalkTo(int32_t toRow, int32_t toCol);
// Ends the target mode once the request is handed on.
bool nw_SendTargetAction(int32_t targetId, int32_t mode);
// Map cells 0 to 2999; Shift adds the modifier to lumberjacking (12) and
// mining (18).
bool nw_SendMapAction(uint32_t row, uint32_t col, uint32_t kind);
// 0 when the special attack was deselected.
bool nw_SendSpecialAttack(int32_t attackId);
bool nw_SendForetelling(int32_t skillId);
