#pragma once
// Using a pack item: the use button of an inventory row, a potion's key, and
// the tools that skills and repairs take out of the bag. An item with an
// equip kind is put on at once in the client's copy of the equipment slots
// (taking off what it displaces) and the server is told; the Orb of Seeing
// asks whom to locate, the Sextant tells the position, and food, drinks,
// dyes and potions are consumed. Also the server's news that an item of the
// pack was destroyed. The server owns all of it and corrects the copies
// with its next messages. Main thread only.
#include <cstdint>

// Empties both hands when either holds an item; says so when say is true.
void FreeHands(bool say);

// A tool of the item category that a skill or a repair needs: true with one
// worn; else the first in the bag is put on, saying fromBag, and true; with
// none there, says missing and gives false.
bool HoldTool(int category, const char* missing, const char* fromBag);

// The use button of pack row 1 to 38: repairs the row while the repair
// target mode waits (and ends that mode), takes a worn row off, else uses it.
void ClickInventoryRow(int packRow);

// Puts on the item of pack row 1 to 38 by its equip kind, then, whether or
// not it was put on, asks whom to locate (Orb of Seeing), tells the position
// (Sextant) or consumes it (food, drinks, dyes, potions).
void UseInventoryItem(int packRow);

// Consumes the item in pack row 1 to 38, after the action cooldown: a potion
// is drunk with empty hands (the pack copy stays as it is until the server's
// answer); food, drinks and dyes do what they do, lose one unit (an item that
// does not stack goes whole) and the use request goes out with the pack's
// checksum after that change. Other items are not consumed. While the
// player's requests cannot reach the server (nw_CanSendPlayerRequests) it
// does nothing at all.
void UseConsumable(int packRow);

// The server destroyed the item (or one unit of the stack) in the pack row
// by damage: says so and applies it to the client's copy.
void ShowDestroyedItems(int packRow, int32_t damage);
