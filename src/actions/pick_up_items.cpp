#include "actions/pick_up_items.h"

#include "actions/item_lists.h"
#include "actions/prompts.h"
#include "net/requests_actions.h"
#include "state/game_state.h"
#include "ui/windows/pickup_window.h"
#include "world/render/render_results.h"

namespace {
constexpr uint8_t kActionTakeAll = 10;
PickupPlace g_openedAt;
}  // namespace

void PickUpItems(bool getAll) {
    const PlayerState& player = GetPlayerState();
    if (player.isGhost || !IsItemUnderPlayer()) return;
    if (getAll) {
        nw_SendAction(kActionTakeAll, true);
        ClearPickupContents(true);
        nw_SendAction(kActionContainerRefresh, true);
    } else {
        nw_SendAction(kActionContainerRefresh, true);
        SetPickupInventoryWindowOpen(true);
        g_openedAt = PickupPlace{player.row, player.col};
    }
    CancelPrompt();
}

PickupPlace GetPickupOpenedAt() { return g_openedAt; }
