// The player's item lists on the server's side, with the messages that tell
// the client each change: the pack (gold in slot 0), the bank, and the list
// of a pile on the ground. A change is made to the server's copy first and
// its message carries the checksum of the list after it, as the client
// compares it.
#pragma once

#include <cstdint>
#include <optional>

#include "net/network_message.h"
#include "state/game_state.h"

// Reasons of the gain and loss messages, as the client names them.
enum ItemReason : uint8_t {
    kReasonGiven = 1,
    kReasonDropped = 2,
    kReasonBought = 3,
    kReasonQuiet = 4,  // no line in the text log
    kReasonTaken = 5,
    kReasonSold = 7,
    kReasonPaid = 8,
    kReasonDeposited = 9,
    kReasonWithdrawn = 10,
    kReasonReward = 14,
};

// The client's item type table and condition scales, which every rule here
// reads (what stacks, the condition of a new piece): built once at start-up,
// before the first request.
void BuildItemRules();

// The slot a gain of the item goes into: the first that holds it when it
// stacks, else the first empty one; -1 when none.
int SlotFor(const ItemSlotList& list, uint16_t itemId);
// What a gain of new pieces carries: the count of a stack, or for an item
// that does not stack (one piece) the condition a new one comes in.
uint16_t NewPiecesCount(uint16_t itemId, uint16_t count);
// How many of the units offered the list takes, in the slot SlotFor gives:
// of a stack as many as keep it within the client's cap, an item that does
// not stack (one piece, its count its condition) whole into a row of its
// own; none when it has no room or no unit is offered. Every road that moves
// goods moves this much, and the rest stays where it was.
std::optional<uint16_t> UnitsTaken(const ItemSlotList& into, uint16_t itemId, uint16_t count);
// Of a row a request asks to move units of, those the list takes
// (MovableCount, then UnitsTaken).
std::optional<uint16_t> UnitsToMove(const ItemSlot& from, uint32_t asked, const ItemSlotList& into);
// The gold of an amount the list's gold slot takes, up to the gold cap;
// every road that moves gold moves no more than this.
uint32_t GoldTaken(const ItemSlotList& into, uint32_t amount);
// Adds units (or, for an item that does not stack, the item with its
// condition) into the slot, placing a new row last: as many as UnitsTaken
// gives at most.
void AddToSlot(ItemSlotList& list, int slot, uint16_t itemId, uint16_t count);
// Takes units off a slot as the client does on a loss: the row keeps its
// place, the item goes when nothing is left (at once when it does not stack).
void TakeFromSlot(ItemSlotList& list, int slot, uint16_t count);
// The units of a slot a request may move: all of a stack it names more of,
// the item itself when it does not stack.
uint16_t MovableCount(const ItemSlot& slot, uint32_t asked);

// Each changes the pack and gives the client's message; none when the
// change cannot be made (no room, nothing there, not enough gold). A gain
// is of what the pack takes (UnitsTaken, GoldTaken), and its message says
// that much.
std::optional<NetworkMessage> GainItem(ItemSlotList& pack, uint16_t itemId, uint16_t count, uint8_t reason);
std::optional<NetworkMessage> LoseItem(ItemSlotList& pack, int slot, uint16_t count, uint8_t reason,
                                       uint16_t otherId = 0);
// Units of a pack row moved into another list (a pile on the ground, the
// bank): the loss message, or none when the list has no room for them.
std::optional<NetworkMessage> MoveToList(ItemSlotList& pack, int slot, uint32_t count, ItemSlotList& into,
                                         uint8_t reason);
NetworkMessage GainGold(ItemSlotList& pack, uint32_t amount, uint8_t reason);
std::optional<NetworkMessage> LoseGold(ItemSlotList& pack, uint32_t amount, uint8_t reason, uint16_t otherId = 0);

NetworkMessage PackMessage(const ItemSlotList& pack);
NetworkMessage BankMessage(const ItemSlotList& bank);
// The contents of a pile (its title "The corpse of ..." when it has one);
// an empty list for none.
NetworkMessage PileMessage(const ItemSlotList& items, const std::string& title);

// Moves a row of the list to a place in its shown order and numbers the rows
// again, as the client does before it asks (place 1 is first).
void MoveRowToPlace(ItemSlotList& list, int slot, int place);
