#include "actions/prompt_answers.h"

#include <algorithm>
#include <cstdint>

#include "actions/chat_parsers.h"
#include "actions/prompt_clicks.h"
#include "actions/prompts.h"
#include "data/item_predicates.h"
#include "net/requests_items.h"
#include "shell/base/feedback.h"
#include "shell/base/text_case.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"

namespace {
constexpr int32_t kLastSlot = kItemSlotCount - 1;
constexpr int32_t kMaxWithdrawnGold = 999999;
constexpr std::size_t kMaxLocateNameBytes = 14;

// The amount of an answer: a whole number of at least 1 from the first
// byte, then only white space; 0 for anything else.
int32_t ReadAmount(const std::string& line) {
    const ParsedInt parsed = ParseInt(line);
    if (!parsed.ok || parsed.value < 1) return 0;
    if (!SkipLeadingSpaces(std::string_view(line).substr(parsed.used)).empty()) return 0;
    return parsed.value;
}

// The prompt row as a slot of a 39-slot list; prompts only ever hold such
// rows, but the list is never read past its end.
ItemSlot& RowSlot(ItemSlotList& list, int32_t row) { return list[static_cast<std::size_t>(std::clamp(row, 0, kLastSlot))]; }

int32_t CapAtSlot(int32_t n, const ItemSlot& slot) { return std::min({n, kStackLimit, static_cast<int32_t>(slot.count)}); }

void AnswerDrop(int32_t row, int32_t n) {
    PromptSeams& send = GetPromptSeams();
    if (row == kGoldSlot) {
        const uint32_t gold = ReadGoldSlot(PlayerInventory()[0]);
        send.sendGiveGold(kGiveToNobody, static_cast<int32_t>(std::min(static_cast<uint32_t>(n), gold)));
        return;
    }
    const ItemSlot& slot = RowSlot(PlayerInventory(), row);
    // An item that does not stack goes as answered: its count is a condition.
    if (IsStackable(slot.itemId)) n = CapAtSlot(n, slot);
    send.sendGiveItem(kGiveToNobody, row, n);
}

void AnswerSell(int32_t row, int32_t n) {
    const ItemSlot& slot = RowSlot(PlayerInventory(), row);
    if (IsStackable(slot.itemId)) n = std::min(n, static_cast<int32_t>(slot.count));
    GetPromptSeams().sendGiveItem(kGiveToMerchant, row, n);
}

// Take from the container (fromBank false) or withdraw from the bank.
void AnswerTakeOrWithdraw(int32_t row, int32_t n, bool fromBank) {
    PromptSeams& send = GetPromptSeams();
    ItemSlotList& list = fromBank ? BankContents() : PickupContents().slots;
    ItemSlot& slot = RowSlot(list, row);
    const auto request = fromBank ? send.sendWithdraw : send.sendTakeItem;
    if (row == kGoldSlot) {
        const uint32_t gold = ReadGoldSlot(slot);
        const int32_t m = ClampGoldAdd(static_cast<int32_t>(std::min(static_cast<uint32_t>(n), gold)));
        if (m < 1) {
            ShowClientNotice(kGoldFullNotice);
            return;
        }
        // The bank lets at most 999,999 gold out at a time.
        const int32_t sent = fromBank ? std::min(m, kMaxWithdrawnGold) : m;
        if (request(kGoldSlot, sent)) WriteGoldSlot(slot, gold - static_cast<uint32_t>(sent));
        return;
    }
    const int32_t m = StackRoom(slot.itemId, CapAtSlot(n, slot));
    if (m < 1) {
        ShowClientNotice(kPackFullNotice);
        return;
    }
    if (!request(row, m)) return;
    if (fromBank) {
        TakeFromBankSlot(slot, m);
    } else {
        TakeFromContainerSlot(slot, m);
    }
}

void AnswerBuy(int32_t itemId, int32_t n) {
    n = std::min(n, kStackLimit);
    const ShopListEntry* offer = FindShopBuyOffer(itemId);
    if (offer == nullptr) {
        ClearPromptSilently();
        ShowFeedback("Selected item is no longer available for purchase.", false, true);
        return;
    }
    const uint32_t gold = ReadGoldSlot(PlayerInventory()[0]);
    if (gold < offer->price) {
        ShowClientNotice(kNotEnoughGoldNotice);
        return;
    }
    const int32_t m = StackRoom(itemId, n);
    if (m < 1) {
        ShowClientNotice(kPackFullNotice);
        return;
    }
    if (static_cast<uint32_t>(m) * offer->price > gold) {
        ShowClientNotice(kNotEnoughGoldNotice);
        return;
    }
    GetPromptSeams().sendBuy(itemId, m);
}

// The give and bank-transfer answers wait for the click on the recipient,
// with the row and the item the question was about.
void AwaitRecipient(int32_t n, int32_t targetMode) {
    ShowClientNotice(kRecepientNotice);
    PendingPrompt& prompt = GetPendingPrompt();
    SetTargetMode(targetMode);
    prompt.amount = n;
    prompt.kind = kPromptNone;
}

bool IsYes(const std::string& lowered) {
    return lowered == "y" || lowered == "yes" || lowered == "'y'" || lowered == "'yes'";
}

// The list whose row an amount question is about; nullptr for the
// purchase, whose row is an item id of the merchant's list.
const ItemSlotList* AskedList(int32_t kind) {
    switch (kind) {
        case kPromptDrop:
        case kPromptGive:
        case kPromptSell:
        case kPromptDeposit: return &PlayerInventory();
        case kPromptTake: return &PickupContents().slots;
        case kPromptWithdraw:
        case kPromptBankTransfer: return &BankContents();
        default: return nullptr;
    }
}

// Whether the merchant still asks the price the shop row showed when the
// purchase or the sale was asked. An item no longer offered for sale has its
// own answer (AnswerBuy); one the merchant no longer buys shows no price.
bool PriceStillHolds(const PendingPrompt& prompt) {
    if (prompt.kind == kPromptBuy) {
        const ShopListEntry* offer = FindShopBuyOffer(prompt.row);
        return offer == nullptr || offer->price == prompt.price;
    }
    if (prompt.kind == kPromptSell) return FirstShopPrice(ShopSellList(), prompt.itemId) == prompt.price;
    return true;
}

// Whether the answer may still act: what it needs is still there (the
// banker, the shop page; no banker for a drop), its row holds the item
// asked about (or gold), and a purchase or a sale is still at its price.
bool QuestionStillHolds(const PendingPrompt& prompt) {
    if (!QuestionServiceHolds(prompt.kind) || !PriceStillHolds(prompt)) return false;
    const ItemSlotList* list = AskedList(prompt.kind);
    return list == nullptr || RowStillHolds(*list, prompt.row, prompt.itemId);
}

void AnswerAmount(int32_t kind, int32_t row, int32_t n) {
    switch (kind) {
        case kPromptDrop:
        case kPromptDeposit:
            AnswerDrop(row, n);
            break;
        case kPromptGive:
            AwaitRecipient(n, kGiveTargetMode);
            return;
        case kPromptBankTransfer:
            AwaitRecipient(n, kBankTransferTargetMode);
            return;
        case kPromptTake:
            AnswerTakeOrWithdraw(row, n, false);
            break;
        case kPromptWithdraw:
            AnswerTakeOrWithdraw(row, n, true);
            break;
        case kPromptBuy:
            AnswerBuy(row, n);
            break;
        case kPromptSell:
            AnswerSell(row, n);
            break;
        default:
            return;
    }
    ClearPromptSilently();
}
}  // namespace

bool PromptTakesAnswers(int32_t kind) {
    return (kind >= kPromptDrop && kind <= kPromptLocate) ||
           (kind >= kPromptBankTransfer && kind <= kPromptAcceptTransfer);
}

void AnswerPrompt(const std::string& line, const std::string& lowered) {
    const PendingPrompt& prompt = GetPendingPrompt();
    const int32_t kind = prompt.kind;
    switch (kind) {
        case kPromptLocate: {
            const std::string name = TrimSpaces(line);
            if (name.empty() || name.size() > kMaxLocateNameBytes) {
                CancelPrompt();
                return;
            }
            GetPromptSeams().sendLocate(ToLower(name));
            ClearPromptSilently();
            return;
        }
        case kPromptConfirmTransfer:
        case kPromptAcceptTransfer: {
            // An answer that could not go out leaves the server's question
            // waiting for another: the server must hear one.
            if (!IsYes(lowered)) {
                CancelPrompt();  // sends the refusal
                return;
            }
            PromptSeams& send = GetPromptSeams();
            if ((kind == kPromptConfirmTransfer ? send.sendConfirmTransfer : send.sendAcceptTransfer)(1))
                ClearPromptSilently();
            return;
        }
        default:
            break;
    }
    if (!PromptTakesAnswers(kind)) return;
    const int32_t n = ReadAmount(line);
    // A wrong answer, or one to a row that no longer holds what was asked
    // about (or into a list that is gone, or at a price the row did not
    // show), sends nothing.
    if (n < 1 || !QuestionStillHolds(prompt)) {
        CancelPrompt();
        return;
    }
    AnswerAmount(kind, prompt.row, n);
}
