#include "actions/trader_requests.h"

#include "actions/item_lists.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "shell/feedback.h"
#include "state/game_state.h"
#include "state/trader_service.h"

void RequestForetelling(int32_t skill) {
    const TraderService& service = GetTraderService();
    if (service.mode != kTraderForeteller) {
        ShowFeedback("You must be standing at the foreteller.", false, true);
        return;
    }
    const ItemSlot& gold = PlayerInventory()[0];
    if (DecodeGold(gold.itemId, gold.count) < service.price) {
        ShowFeedback("You don't have enough gold.", false, true);
        return;
    }
    nw_SendForetelling(skill);
}

void RequestRingTrade(int32_t slot, int32_t itemType) {
    if (GetTraderService().mode != kTraderOldRings) {
        ShowFeedback("You must be standing at the old rings trader.", false, true);
        return;
    }
    if (IsRowEquipped(slot)) {
        ShowFeedback("You cannot trade equipped items.", false, true);
        return;
    }
    nw_SendRingTrade(slot, itemType);
}
