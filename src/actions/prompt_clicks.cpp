#include "actions/prompt_clicks.h"

#include <string>

#include "actions/prompts.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "net/requests_items.h"
#include "shell/base/feedback.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"

namespace {
constexpr int32_t kLastSlot = kItemSlotCount - 1;
constexpr int32_t kControlGold = static_cast<int32_t>(kGoldCap);  // 10,000,000
constexpr int32_t kControlItems = kStackLimit;                    // 50,000

constexpr int32_t kTakeGoldQuestionNotice = 31;
constexpr int32_t kTakeItemsQuestionNotice = 32;

constexpr const char* kTargetRecipientText = "Target the recipient.";

bool ValidSlot(int32_t slot) { return slot >= 0 && slot <= kLastSlot; }
ItemSlot& SlotOf(ItemSlotList& list, int32_t slot) { return list[static_cast<std::size_t>(slot)]; }
bool IsEmptySlot(const ItemSlot& slot) { return slot.itemId == 0 && slot.count == 0; }

// A slot counts as a stack when its item stacks and more than one is there.
bool IsStack(const ItemSlot& slot) { return IsStackable(slot.itemId) && slot.count > 1; }

// To ask: what waited before ends with its notice, then the kind, the row,
// the item in it (none for the gold line) and, for a purchase or a sale, the
// price the shop row showed are set; false when a server question keeps its
// place.
bool SetQuestion(int32_t kind, int32_t row, int32_t itemId, int32_t price = 0) {
    if (!EndWaitingPrompt()) return false;
    PendingPrompt& prompt = GetPendingPrompt();
    prompt.kind = kind;
    prompt.row = row;
    prompt.amount = 0;
    prompt.itemId = itemId;
    prompt.price = price;
    return true;
}

// The question shown once it was set, nothing else done.
void Ask(int32_t kind, const ItemSlotList& list, int32_t row, const char* question) {
    if (SetQuestion(kind, row, RowItemId(list, row))) ShowFeedback(question, false, true);
}

void AskWithNotice(int32_t kind, const ItemSlotList& list, int32_t row, int32_t notice) {
    if (SetQuestion(kind, row, RowItemId(list, row))) ShowClientNotice(notice);
}

// Without Alt: the whole item for one that does not stack, 50000 with
// Control, else one.
int32_t ClickCount(const ItemSlot& slot, bool control) {
    if (!IsStackable(slot.itemId)) return slot.count;
    return control ? kControlItems : 1;
}

// A give, drop or sale that does not ask carries an item that does not stack
// whole, with its condition as the count, and the request carries no count
// of 0: an empty slot does nothing, and such an item whose count reads 0 is
// refused with the text. True when the slot can go.
bool CanGoWhole(const ItemSlot& item, const char* refusal) {
    if (IsEmptySlot(item)) return false;
    if (IsStackable(item.itemId) || item.count != 0) return true;
    ShowFeedback(refusal, false, true);
    return false;
}

// The give and bank-transfer clicks that do not ask carry their row, its
// item and their amount into the target mode, once what waited before ended
// with its notice; false when a server question keeps its place.
bool AwaitRecipient(const ItemSlotList& list, int32_t row, int32_t amount, int32_t targetMode) {
    if (!EndWaitingPrompt()) return false;
    PendingPrompt& prompt = GetPendingPrompt();
    prompt.row = row;
    prompt.amount = amount;
    prompt.itemId = RowItemId(list, row);
    SetTargetMode(targetMode);
    return true;
}

bool ThrottleAction() { return GetPromptSeams().throttleAction(); }
}  // namespace

const ShopListEntry* FindShopBuyOffer(int32_t itemId) {
    const int32_t k = FirstShopEntry(ShopBuyList(), itemId);
    return k < 0 ? nullptr : &ShopBuyList()[static_cast<std::size_t>(k)];
}

void TakeFromContainerSlot(ItemSlot& slot, int32_t n) {
    if (IsStackable(slot.itemId)) {
        slot.count = static_cast<uint16_t>(n >= slot.count ? 0 : slot.count - n);
        if (slot.count == 0) slot.itemId = 0;
        return;
    }
    slot.itemId = 0;
    slot.count = 0;
}

void TakeFromBankSlot(ItemSlot& slot, int32_t n) {
    TakeFromContainerSlot(slot, n);
    if (slot.itemId == 0) slot.listPosition = 0;
}

void PromptDepositOrDrop(int32_t slot) {
    if (!ValidSlot(slot)) return;
    const bool atBanker = GetPlayerState().proximity.inBank;
    const int32_t kind = atBanker ? kPromptDeposit : kPromptDrop;
    const bool alt = IsAltDown();
    const bool control = IsControlDown();
    const ItemSlot& item = SlotOf(PlayerInventory(), slot);
    if (slot == kGoldSlot) {
        if (alt) {
            Ask(kind, PlayerInventory(), kGoldSlot,
                atBanker ? "How much gold do you want to deposit?" : "How much gold do you want to drop?");
            return;
        }
        if (!ThrottleAction()) return;
        GetPromptSeams().sendGiveGold(kGiveToNobody, control ? kControlGold : 1);
        return;
    }
    if (alt && IsStack(item)) {
        Ask(kind, PlayerInventory(), slot,
            atBanker ? "How many do you want to deposit?" : "How many do you want to drop?");
        return;
    }
    if (!CanGoWhole(item, atBanker ? "That item can't be deposited." : "That item can't be dropped.")) return;
    if (!ThrottleAction()) return;
    GetPromptSeams().sendGiveItem(kGiveToNobody, slot, ClickCount(item, control));
}

void PromptGive(int32_t slot) {
    if (!ValidSlot(slot)) return;
    const bool alt = IsAltDown();
    const bool control = IsControlDown();
    const ItemSlot& item = SlotOf(PlayerInventory(), slot);
    if (slot == kGoldSlot) {
        if (alt) {
            Ask(kPromptGive, PlayerInventory(), kGoldSlot, "How much gold do you want to give?");
            return;
        }
        if (AwaitRecipient(PlayerInventory(), kGoldSlot, control ? kControlGold : 1, kGiveTargetMode))
            ShowFeedback(kTargetRecipientText, false, false);
        return;
    }
    if (alt && IsStack(item)) {
        Ask(kPromptGive, PlayerInventory(), slot, "How many do you want to give?");
        return;
    }
    // No target mode waits for a give that could never go out.
    if (!CanGoWhole(item, "That item can't be given.")) {
        EndTargetMode();
        return;
    }
    if (AwaitRecipient(PlayerInventory(), slot, ClickCount(item, control), kGiveTargetMode))
        ShowFeedback(kTargetRecipientText, false, false);
}

void PromptTransfer(int32_t slot) {
    if (!ValidSlot(slot)) return;
    const ItemSlot& item = SlotOf(BankContents(), slot);
    if (IsEmptySlot(item)) return;
    const bool alt = IsAltDown();
    const bool control = IsControlDown();
    int32_t amount = control ? kControlGold : 1;
    if (slot == kGoldSlot) {
        if (alt) {
            Ask(kPromptBankTransfer, BankContents(), kGoldSlot, "How much gold do you want to transfer?");
            return;
        }
    } else {
        if (alt && IsStack(item)) {
            Ask(kPromptBankTransfer, BankContents(), slot, "How many do you want to transfer?");
            return;
        }
        // The transfer carries the item's count too: one that reads 0 cannot go.
        if (!CanGoWhole(item, "That item can't be transferred.")) {
            EndTargetMode();
            return;
        }
        amount = ClickCount(item, control);
    }
    if (AwaitRecipient(BankContents(), slot, amount, kBankTransferTargetMode)) ShowClientNotice(kRecepientNotice);
}

namespace {
using ListRequest = bool (*)(int32_t row, int32_t amount);

// The gold of a bank or container slot into the pack, as much as fits; the
// slot keeps the rest once the request went out. The pack's own gold changes
// with the server's gold message, not here.
void MoveGoldOut(ItemSlot& goldSlot, ListRequest request) {
    if (!ThrottleAction()) return;
    const uint32_t gold = ReadGoldSlot(goldSlot);
    const int32_t n = ClampGoldAdd(static_cast<int32_t>(gold));
    if (n <= 0) {
        ShowClientNotice(kGoldFullNotice);
        return;
    }
    if (request(kGoldSlot, n)) WriteGoldSlot(goldSlot, gold - static_cast<uint32_t>(n));
}

// As much of a bank or container slot's items as the pack takes.
void MoveItemsOut(ItemSlot& item, int32_t slot, ListRequest request, void (*take)(ItemSlot&, int32_t)) {
    if (!ThrottleAction()) return;
    const int32_t n = StackRoom(item.itemId, item.count);
    if (n < 1) {
        ShowClientNotice(kPackFullNotice);
        return;
    }
    if (request(slot, n)) take(item, n);
}
}  // namespace

void PromptWithdraw(int32_t slot) {
    if (!ValidSlot(slot)) return;
    ItemSlot& item = SlotOf(BankContents(), slot);
    if (IsEmptySlot(item)) return;
    const bool alt = IsAltDown();
    if (slot == kGoldSlot) {
        if (alt) {
            AskWithNotice(kPromptWithdraw, BankContents(), kGoldSlot, kTakeGoldQuestionNotice);
        } else {
            MoveGoldOut(item, GetPromptSeams().sendWithdraw);
        }
        return;
    }
    if (alt && IsStack(item)) {
        Ask(kPromptWithdraw, BankContents(), slot, "How many do you want to withdraw?");
        return;
    }
    MoveItemsOut(item, slot, GetPromptSeams().sendWithdraw, TakeFromBankSlot);
}

void PromptTake(int32_t slot) {
    if (!ValidSlot(slot)) return;
    ItemSlot& item = SlotOf(PickupContents().slots, slot);
    if (IsEmptySlot(item) || item.itemId >= kFirstContainerMark) return;
    const bool alt = IsAltDown();
    if (slot == kGoldSlot) {
        if (alt) {
            AskWithNotice(kPromptTake, PickupContents().slots, kGoldSlot, kTakeGoldQuestionNotice);
        } else {
            MoveGoldOut(item, GetPromptSeams().sendTakeItem);
        }
        return;
    }
    if (alt && IsStack(item)) {
        AskWithNotice(kPromptTake, PickupContents().slots, slot, kTakeItemsQuestionNotice);
        return;
    }
    MoveItemsOut(item, slot, GetPromptSeams().sendTakeItem, TakeFromContainerSlot);
}

void PromptBuy(int32_t itemId) {
    if (!HasItemRecord(itemId)) return;
    const ShopListEntry* offer = FindShopBuyOffer(itemId);
    if (offer == nullptr) return;
    if (IsAltDown() && IsStackable(itemId)) {
        // The row of a purchase is the item id itself; the answer buys only
        // while the offer still asks the price it asks now.
        if (SetQuestion(kPromptBuy, itemId, itemId, offer->price))
            ShowFeedback("How many do you want to buy?", false, true);
        return;
    }
    if (!ThrottleAction()) return;
    if (ReadGoldSlot(PlayerInventory()[0]) < offer->price) {
        ShowClientNotice(kNotEnoughGoldNotice);
        return;
    }
    if (StackRoom(itemId, 1) == 0) {
        ShowClientNotice(kPackFullNotice);
        return;
    }
    GetPromptSeams().sendBuy(itemId, 1);
}

void PromptSell(int32_t slot, int32_t sellIndex, int32_t itemId) {
    if (slot < 1 || slot > kLastSlot) {
        ShowFeedback("Invalid inventory slot.", false, true);
        return;
    }
    if (!HasItemRecord(itemId)) {
        ShowFeedback("Invalid item.", false, true);
        return;
    }
    if (sellIndex < 0 || sellIndex > kLastSlot) {
        ShowFeedback("Invalid sell list slot.", false, true);
        return;
    }
    const ItemSlot& item = SlotOf(PlayerInventory(), slot);
    if (item.itemId != itemId) {
        ShowFeedback("That item doesn't match the sell list item.", false, true);
        return;
    }
    if (ShopSellList()[static_cast<std::size_t>(sellIndex)].itemId != itemId) {
        ShowFeedback("Item is no longer being sold.", false, true);
        return;
    }
    if (IsRowEquipped(slot)) {
        ShowFeedback("You must unequip the item before selling it.", false, true);
        return;
    }
    const bool stackable = IsStackable(itemId);
    if (IsAltDown() && stackable) {
        // The answer sells only while the merchant still pays the price the
        // row showed.
        if (SetQuestion(kPromptSell, slot, itemId, FirstShopPrice(ShopSellList(), itemId)))
            ShowFeedback("How many do you want to sell?", false, true);
        return;
    }
    if (!CanGoWhole(item, "That item can't be sold.")) return;
    if (!ThrottleAction()) return;
    GetPromptSeams().sendGiveItem(kGiveToMerchant, slot, stackable ? 1 : item.count);
}
