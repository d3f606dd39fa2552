#include "shell/session_reset.h"

#include "audio/sound_effects.h"
#include "net/requests.h"
#include "shell/logs/chat_log.h"
#include "state/audio_lists.h"
#include "state/building_revisions.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/identification_result.h"
#include "state/item_list_rules.h"
#include "state/lighting_schedule.h"
#include "state/object_names.h"
#include "state/party_list.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"
#include "state/shop_lists.h"
#include "state/speech_bubbles.h"
#include "state/swift_strides_counter.h"
#include "state/tracking_marks.h"
#include "state/trader_service.h"
#include "state/walk_timers.h"
#include "state/window_families.h"
#include "ui/windows/world_view_window.h"
#include "world/chat_input_line.h"

namespace {
// The order of the window resets: the world view, the windows of skills,
// identification, party, pets and map, then those of the bank, the
// container and the traders; every other window has no reset and keeps its
// state until the next layout.
constexpr WindowId kSessionResetOrder[kWindowCount] = {
    kWorldViewWindow,   kSkillsWindow,     kIdentificationWindow,  kPartyWindow,    kPetsWindow,
    kMapWindow,         kBankAccountWindow, kPickupInventoryWindow, kShopBuyWindow, kShopSellWindow,
    kCustomTradeWindow, kSpecificSkillWindow, kInventoryWindow,     kCharacterWindow, kStatsWindow,
    kCalendarWindow,    kTextLogWindow,
};
}  // namespace

void ClearEquipmentSlots() { EquipmentSlots().fill(0); }
void ClearSkillLevels() { SkillLevels().fill(0); }

void ResetSession() {
    // Nothing waits for a click or an answer any more; a pending prompt is
    // dropped without its cancel notice.
    SetTargetMode(kNoTargetMode);
    GetPendingPrompt() = PendingPrompt{};
    SetChatLineActive(false);
    SetSelectedSpecialAttack(0);
    PendingCraftMessages& craft = GetPendingCraftMessages();
    craft.successText.clear();
    craft.failureText.clear();
    nw_ResetActionTimers();
    GetWalkRepeatTimers() = WalkRepeatTimers{};

    // Nothing of the old world is drawn until the next world update.
    PlayerState& player = GetPlayerState();
    player.lightingOverride = false;
    player.darkness = false;
    player.isGhost = false;
    SetWorldStateReceived(false);

    // A new session starts with the built-in day and night until the server
    // sends its own.
    ResetLightingSchedule();
    SetSwiftStridesCounter(0);
    ClearPartyList();

    GetPetSlots() = PetSlots{};

    ClearObjectNames();
    ClearSpeechBubbles();

    // With no definitions left, stopping the sounds also drops every cached
    // buffer; the music player is left alone and falls back to its default
    // region at the next frame.
    MusicRegionList().clear();
    AmbientZoneList().clear();
    SoundDefinitionList().clear();
    StopAllSounds();
    ClearIdentificationRecord();

    // The other fields of the cells are rewritten by the next world update.
    VisibleCellTable& cells = GetVisibleCells();
    cells.creatureId.fill(0);
    cells.creatureKey.fill(0);

    ClearIdRevisions();
    GetTrackingMarks() = TrackingMarks{};

    ClearEquipmentSlots();
    ClearSkillLevels();

    // Writes what the player asked to log before the queue is dropped.
    DiscardChatLog();
    ClearHotkeys();

    ClearPlayerInventory();
    ClearBankContents();
    ClearPickupContents(false);
    ClearShopBuyList();
    ClearShopSellList();
    ResetNpcService();

    // The world view (its place and both walk deadlines) and every window with
    // a reset of its own.
    for (WindowId id : kSessionResetOrder)
        if (void (*reset)() = GetWindowFamily(id).reset) reset();
}
