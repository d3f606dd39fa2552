/*
 * Sends the requests for the pile under the player and keeps the pickup window's state in step
 * with them.
 */
#include "actions/pick_up_items.h"

#include "actions/prompts.h"
#include "net/requests_actions.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pickup_place.h"
#include "state/window_families.h"
#include "world/render/render_results.h"

namespace {
constexpr uint8_t kActionTakeAll = 10;
}  // namespace

void PickUpItems(bool getAll) {
    const PlayerState& player = GetPlayerState();
    if (player.isGhost || !IsItemUnderPlayer()) return;
    if (getAll) {
        // The take goes out before the refresh, so the refresh asks about the pile after the
        // taking.
        nw_SendAction(kActionTakeAll, true);
        ClearPickupContents(true);
        nw_SendAction(kActionContainerRefresh, true);
    } else {
        nw_SendAction(kActionContainerRefresh, true);
        GetWindowFamily(kPickupInventoryWindow).setOpen(true);
        SetPickupOpenedAt(PickupPlace{player.row, player.col});
    }
    // Reached only past the first check: a refused pickup leaves a waiting prompt alone.
    CancelPrompt();
}
