#pragma once
// Empties both hands when either holds an item; says so when say is true.
void FreeHands(bool say);
// Uses the item in pack row 1 to 38 as a double-click would.
void UseInventoryItem(int packRow);
