#include "shell/game_messages.h"

#include <string>
#include <string_view>

#include "actions/prompts.h"
#include "audio/sound_effects.h"
#include "data/game_texts.h"
#include "net/requests_actions.h"
#include "shell/base/feedback.h"
#include "state/item_list_rules.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"
#include "state/window_families.h"

namespace {
constexpr uint8_t kQuestCompleted = 91;
constexpr int32_t kQuestCompletedSound = 201;
constexpr uint8_t kCraftFailed = 43;
constexpr uint8_t kCraftSucceeded = 44;
constexpr uint8_t kLockPicked = 69;
constexpr uint8_t kTrapDisarmed = 74;
constexpr uint8_t kCancelPendingPrompt = 168;

GameMessageSeams g_seams = {PlaySoundById, ClearPickupContents, nw_SendAction};

// The container the player just opened up has new contents: drop the old list
// and ask the server for the fresh one.
void RefreshContainer() {
    g_seams.clearPickupContents(false);
    // Sent at once, outside the action cooldown.
    g_seams.sendAction(kActionContainerRefresh, true);
}
}  // namespace

void DeliverGameMessage(uint8_t code) {
    if (code < 1 || code > kLastGameMessageCode) return;
    if (code == kCancelPendingPrompt) {
        // CancelPrompt shows the cancelled prompt's own notice, if any.
        CancelPrompt();
        return;
    }
    const std::string_view tableText = GameMessageText(code);
    if (tableText.empty()) return;
    const bool important = IsImportantGameMessage(code);

    std::string text(tableText);
    const PendingCraftMessages& craft = GetPendingCraftMessages();
    if (code == kCraftFailed && !craft.failureText.empty()) text = craft.failureText;
    if (code == kCraftSucceeded && !craft.successText.empty()) text = craft.successText;
    if (code == kQuestCompleted) g_seams.playSound(kQuestCompletedSound);

    ShowFeedback(text, important, true);

    // A picked lock only matters for a container that is being looked at; a
    // disarmed trap always changes what the container holds.
    if (code == kLockPicked && GetWindowFamily(kPickupInventoryWindow).isOpen()) RefreshContainer();
    if (code == kTrapDisarmed) RefreshContainer();
}

GameMessageSeams& GetGameMessageSeams() { return g_seams; }
