/*
 * Checks the player's request against the trader service in force and sends it when the checks
 * pass. A refusal of the service, the gold or a worn item is told to the player and nothing is
 * sent.
 */
#include "actions/trader_requests.h"

#include "actions/action_feedback.h"
#include "net/requests_actions.h"
#include "net/requests_items.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/trader_service.h"

void RequestForetelling(int32_t skillId) {
    const TraderService& service = GetTraderService();
    if (service.mode != kTraderForeteller) {
        SayToPlayer("You must be standing at the foreteller.");
        return;
    }
    // Gold equal to the price is enough. Nothing is deducted here.
    if (ReadGoldSlot(PlayerInventory()[0]) < service.price) {
        SayToPlayer("You don't have enough gold.");
        return;
    }
    nw_SendForetelling(skillId);
}

void RequestRingTrade(int32_t packRow, int32_t itemType) {
    // The request carries the row in one byte: a row outside the pack's
    // items would name another row.
    if (packRow < kFirstItemRow || packRow > kLastItemRow) return;
    if (GetTraderService().mode != kTraderOldRings) {
        SayToPlayer("You must be standing at the old rings trader.");
        return;
    }
    // The range check above has already made packRow a valid item row.
    if (IsRowEquipped(packRow)) {
        SayToPlayer("You cannot trade equipped items.");
        return;
    }
    nw_SendRingTrade(packRow, itemType);
}
