#pragma once
// The row buttons of the list windows that move items and gold: with Alt
// held on a stack (or on gold) they ask how many, as a question in the chat
// line; otherwise the amount follows from Control and the item, and the
// request goes out at once after the 250 ms action cooldown. A list copy
// that the client changes itself (bank and container) changes only when its
// request went out. Main thread only.
#include <cstdint>

// The notices the prompts show (their texts are the notice table's).
inline constexpr int32_t kRecepientNotice = 21;  // "Target the recepient."
inline constexpr int32_t kGoldFullNotice = 22;
inline constexpr int32_t kPackFullNotice = 23;
inline constexpr int32_t kNotEnoughGoldNotice = 24;
inline constexpr int32_t kGoldSlot = 0;

// Pack slot 0 to 38; at a banker this deposits, elsewhere it drops.
void PromptDepositOrDrop(int32_t slot);
// Pack slot 0 to 38; ends in the give target mode waiting for the recipient.
void PromptGive(int32_t slot);
// Container slot 0 to 38.
void PromptTake(int32_t slot);
// Bank slot 0 to 38.
void PromptWithdraw(int32_t slot);
// Bank slot 0 to 38; ends in the bank-transfer target mode.
void PromptTransfer(int32_t slot);
// An item id of the merchant's buy list. A question it asks keeps the
// offer's price, and its answer buys only at that price.
void PromptBuy(int32_t itemId);
// A pack slot 1 to 38 holding itemId, offered at sell-list index sellIndex.
// A question it asks keeps the price of the item's first sell-list entry,
// and its answer sells only at that price.
void PromptSell(int32_t slot, int32_t sellIndex, int32_t itemId);

// The first entry of the merchant's buy list offering the item; nullptr
// when none does.
struct ShopListEntry;
const ShopListEntry* FindShopBuyOffer(int32_t itemId);

// The list-copy changes that take and withdraw make once their request went
// out: a stack loses n units and, when none are left, its item id becomes 0
// (for the bank also its list position); an item that does not stack is
// taken whole.
struct ItemSlot;
void TakeFromContainerSlot(ItemSlot& slot, int32_t n);
void TakeFromBankSlot(ItemSlot& slot, int32_t n);
