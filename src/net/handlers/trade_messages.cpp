#include "net/handlers/trade_messages.h"

#include <algorithm>
#include <limits>

#include "actions/prompts.h"
#include "data/item_names.h"
#include "data/item_type.h"
#include "net/server_text.h"
#include "shell/base/feedback.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"
#include "state/trader_service.h"

namespace {
ShopList DecodeShopList(NetworkMessage& message) {
    ShopList list{};
    for (int entry = kShopEntryCount - 1; entry >= 0; --entry) {
        const uint16_t itemId = message.PopU16();
        const uint16_t price = message.PopU16();  // the price comes first on the wire
        // Merchants trade no item above the listed ids; such entries are left empty.
        if (itemId != 0 && itemId <= kHighestListedItemId) list[entry] = {itemId, price};
    }
    return list;
}

struct TransferText {
    uint32_t itemId = 0;
    uint32_t amount = 0;
    bool isGold = false;
    std::string otherName;
};

TransferText DecodeTransfer(NetworkMessage& message) {
    TransferText transfer;
    transfer.otherName = PopServerText(message);
    transfer.isGold = message.PopBool();
    transfer.amount = message.PopU32();
    transfer.itemId = message.PopU32();
    return transfer;
}

// "1 Gold Piece", "2 Gold Pieces", or the item's name with the amount as its count.
std::string TransferredThing(const TransferText& transfer) {
    if (transfer.isGold) {
        return std::to_string(transfer.amount) + " Gold Piece" + (transfer.amount == 1 ? "" : "s");
    }
    // Item ids are 16-bit: a wider one names no item and is never cut down to
    // one that does. A count too large for a count stays a large count.
    const int32_t count = static_cast<int32_t>(std::min<uint32_t>(transfer.amount, std::numeric_limits<int32_t>::max()));
    if (transfer.itemId > std::numeric_limits<uint16_t>::max()) return UnknownItemName(transfer.itemId);
    return ItemName(static_cast<int>(transfer.itemId), count);
}

void AskAboutTransfer(const std::string& question, int32_t promptKind) {
    // Replaces any prompt that was pending, with the target mode that waits
    // for its click: a give or whisper click would otherwise act on the
    // question's empty row, amount and text, and end the question unanswered.
    // What it replaces ends with its notice, and an earlier server question
    // gets its refusal first.
    CancelPrompt();
    ShowFeedback(question, false, true);
    ShowFeedback("(Write 'y' (yes) or 'n' (no) without quotes.)", false, true);
    ClearPromptSilently();
    GetPendingPrompt().kind = promptKind;
}
}  // namespace

void nw_HandleShopBuyList(NetworkMessage& message) { ShopBuyList() = DecodeShopList(message); }

void nw_HandleShopSellList(NetworkMessage& message) { ShopSellList() = DecodeShopList(message); }

void nw_HandleForetellerOffer(NetworkMessage& message) {
    const uint32_t price = message.PopU32();
    const std::string text = PopServerText(message);
    ResetNpcService();
    TraderService& service = GetTraderService();
    service.text = text;
    service.mode = kTraderForeteller;
    service.price = price;
}

void nw_HandleRingTraderOffer(NetworkMessage& message) {
    const std::string text = PopServerText(message);
    ResetNpcService();
    TraderService& service = GetTraderService();
    service.mode = kTraderOldRings;
    service.text = text;
}

void nw_HandleTransferQuestion(NetworkMessage& message) {
    const TransferText transfer = DecodeTransfer(message);
    AskAboutTransfer("Are you sure you want to transfer " + TransferredThing(transfer) + " to " + transfer.otherName + "?",
                     kPromptConfirmTransfer);
}

void nw_HandleTransferOffer(NetworkMessage& message) {
    const TransferText transfer = DecodeTransfer(message);
    AskAboutTransfer(transfer.otherName + " would like to transfer " + TransferredThing(transfer) + " to you. Do you accept?",
                     kPromptAcceptTransfer);
}
