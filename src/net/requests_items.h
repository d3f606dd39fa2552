// The requests that move, use, make, buy, sell, give, take and trade items and
// gold. Several carry the checksum of the list they concern so that the
// server can tell whether the client's copy matches its own. Main thread
// only; each returns true when its request was handed on.
#pragma once

#include <cstdint>

// Receivers of the give requests that are not a creature. A creature is given
// by its id (0 to 65535).
inline constexpr int32_t kGiveToNobody = -1;    // drop and deposit; 255 on the wire
inline constexpr int32_t kGiveToMerchant = -2;  // sell to the merchant; 254 on the wire, items only

// The two values of the give requests' target that mean no creature, so a
// creature with one of these ids cannot be told apart on the wire.
inline constexpr uint16_t kWireNobody = 255;
inline constexpr uint16_t kWireMerchant = 254;

inline constexpr const char* kCannotGiveItemsText = "You cannot give items to that creature.";
inline constexpr const char* kCannotGiveGoldText = "You cannot give gold to that creature.";

// Pack row 1 to 38 and count; the receiver is a creature id or one of the two
// values above. A row above 38 or a count of 0 sends nothing without a word;
// a creature that the request cannot name (254, 255) is refused with a
// notice. The pending prompt and target mode end once the request is handed
// on, and stay as they were otherwise.
bool nw_SendGiveItem(int32_t target, int32_t row, int32_t count);
// The gold request names its receiver in one byte: creatures 0 to 253 or
// nobody. Any other creature is refused with a notice, so the gold is never
// paid to the wrong creature or dropped on the floor.
bool nw_SendGiveGold(int32_t target, int32_t amount);
// Container row and amount into the pack.
bool nw_SendTakeItem(int32_t row, int32_t amount);
bool nw_SendBuy(int32_t itemId, int32_t count);
// No gate: the item-use rules have already applied the use to the pack.
bool nw_SendUseItem(int32_t row);
bool nw_SendCraft(int32_t itemType);
// Equipment slot 0 to 14 and the pack row worn there; row 0 empties the slot.
bool nw_SendEquip(int32_t equipmentSlot, int32_t packRow);
bool nw_SendWithdraw(int32_t row, int32_t amount);
// The caller has moved the row and renumbered the list; the checksum is that
// of the list after the move.
bool nw_SendMoveBankItem(int32_t row, int32_t newPosition, uint32_t checksum);
bool nw_SendMoveInventoryItem(int32_t row, int32_t newPosition, uint32_t checksum);
bool nw_SendMovePickupItem(int32_t fromRow, int32_t toRow, uint32_t checksum);
bool nw_SendRepair(int32_t row);
// Through the action cooldown.
bool nw_SendRingTrade(int32_t row, int32_t itemId);
bool nw_SendTransferRequest(int32_t recipientId, int32_t bankRow, int32_t amount, int32_t itemId, int32_t count);
// The answers to the transfer questions: 1 yes, 0 no.
bool nw_SendConfirmTransfer(int32_t answer);
bool nw_SendAcceptTransfer(int32_t answer);
