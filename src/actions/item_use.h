#pragma once
// Empties both hands when either holds an item; says so when say is true.
void FreeHands(bool say);
// Uses the item in pack row 1 to 38 as a double-click would.
void UseInventoryItem(int packRow);
// Uses up the consumable in pack row 1 to 38, after the action cooldown. A
// potion is drunk with empty hands ("You drink the potion." and its action
// request; the pack copy stays as it is until the server's answer).
// Food, drinks and dyes are not used yet: for them nothing happens beyond
// the cooldown.
void UseConsumable(int packRow);
