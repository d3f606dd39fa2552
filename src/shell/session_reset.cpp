#include "shell/session_reset.h"

#include "actions/craft_texts.h"
#include "actions/hotkey_bindings.h"
#include "actions/item_lists.h"
#include "actions/prompts.h"
#include "audio/sound_effects.h"
#include "net/requests.h"
#include "shell/logs/chat_log.h"
#include "state/game_state.h"
#include "state/tracking_marks.h"
#include "ui/window_families.h"
#include "world/world_view_window.h"

void ClearEquipmentSlots() { EquipmentSlots().fill(0); }
void ClearSkillLevels() { SkillLevels().fill(0); }

void ResetSession() {
    // Nothing waits for a click or an answer any more; a pending prompt is
    // dropped without its cancel notice.
    SetTargetMode(kNoTargetMode);
    GetPendingPrompt() = PendingPrompt{};
    SetChatLineActive(false);
    SetSelectedSpecialAttack(0);
    CraftResultTexts& craft = GetCraftResultTexts();
    craft.successText.clear();
    craft.failureText.clear();
    nw_ResetActionTimers();

    // Nothing of the old world is drawn until the next world update.
    PlayerState& player = GetPlayerState();
    player.lightingOverride = false;
    player.darkness = false;
    player.isGhost = false;
    SetWorldStateReceived(false);

    PetSlots& pets = GetPetSlots();
    pets.species.fill(0);
    pets.command.fill(0);
    pets.hunger.fill(0);
    pets.inStable.fill(0);
    pets.active.fill(0);

    StopAllSounds();

    // The other fields of the cells are rewritten by the next world update.
    VisibleCellTable& cells = GetVisibleCells();
    cells.creatureId.fill(0);
    cells.creatureKey.fill(0);

    GetTrackingMarks() = TrackingMarks{};

    ClearEquipmentSlots();
    ClearSkillLevels();

    // Writes what the player asked to log before the queue is dropped.
    DiscardChatLog();
    ClearHotkeys();

    ClearPlayerInventory();
    ClearBankContents();
    ClearPickupContents(false);

    // The world view (its place and both walk deadlines) and every window with
    // a reset of its own; the others keep their state until the next layout.
    for (int id = 0; id < kWindowCount; ++id)
        if (void (*reset)() = GetWindowFamily(static_cast<WindowId>(id)).reset) reset();
}
