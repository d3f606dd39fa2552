/*
 * Turns a key press into one of the settings' hotkey actions. A fixed table ties a hotkey setting
 * to a place and an action; MatchGameHotkey walks it from the top for the first row that fits, and
 * RunGameHotkey runs that row. The caller takes the snapshot of open windows before the press is
 * handled, so that RefrontOpenedWindows can tell what the action opened. RunHotkeyRow reports
 * whether that last step is still due.
 */
#include "ui/screen/game_hotkeys.h"

#include "actions/game_screen_calls.h"
#include "net/requests_actions.h"
#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "state/chat_line_active.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/settings_in_force.h"
#include "state/settings_keys.h"
#include "state/window_families.h"
#include "ui/screen/game_screen.h"
#include "ui/screen/target_prompts.h"
#include "world/chat_input_line.h"

namespace {
constexpr int kNoRequest = -1;

// The order decides when two settings share a key and a modifier. With Buy and Map on the same
// key, the key opens Buy in a shop, while elsewhere the Buy row fails its place test and the
// search goes on to Map.
constexpr GameHotkey kHotkeys[] = {
    {kHotkeyGet, HotkeyPlace::Anywhere, HotkeyAction::PickUp, kWorldViewWindow, kNoRequest},
    {kHotkeyGetAll, HotkeyPlace::Anywhere, HotkeyAction::PickUpAll, kWorldViewWindow, kNoRequest},
    {kHotkeyCharacter, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kCharacterWindow, kNoRequest},
    {kHotkeyInventory, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kInventoryWindow, kActionPackRefresh},
    {kHotkeyBankAccount, HotkeyPlace::Bank, HotkeyAction::OpenWindow, kBankAccountWindow, kActionBankRefresh},
    {kHotkeyBuy, HotkeyPlace::ShopOrTrader, HotkeyAction::OpenWindow, kShopBuyWindow, kActionShopBuyList},
    {kHotkeySell, HotkeyPlace::ShopOrTrader, HotkeyAction::OpenWindow, kShopSellWindow, kActionShopSellList},
    {kHotkeyTrade, HotkeyPlace::SpecialTrader, HotkeyAction::OpenWindow, kCustomTradeWindow, kActionTraderOffer},
    {kHotkeyParty, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kPartyWindow, kNoRequest},
    {kHotkeyPets, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kPetsWindow, kNoRequest},
    {kHotkeySkills, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kSkillsWindow, kNoRequest},
    {kHotkeyStats, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kStatsWindow, kNoRequest},
    {kHotkeyMap, HotkeyPlace::Anywhere, HotkeyAction::OpenMap, kMapWindow, kNoRequest},
    {kHotkeyCalendar, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kCalendarWindow, kNoRequest},
    {kHotkeyTextLog, HotkeyPlace::Anywhere, HotkeyAction::OpenWindow, kTextLogWindow, kNoRequest},
    {kHotkeyRepair, HotkeyPlace::Anywhere, HotkeyAction::Repair, kInventoryWindow, kNoRequest},
    {kHotkeyIdentify, HotkeyPlace::Anywhere, HotkeyAction::Identify, kWorldViewWindow, kNoRequest},
};

bool IsAtPlace(HotkeyPlace place, const NpcProximityFlags& at) {
    switch (place) {
        case HotkeyPlace::Bank: return at.inBank;
        case HotkeyPlace::ShopOrTrader: return at.inShop || at.atTrader;
        case HotkeyPlace::SpecialTrader: return at.atSpecialTrader;
        case HotkeyPlace::Anywhere: break;
    }
    return true;
}

// A modifier is tested only when the setting asks for it, so a hotkey without one also matches
// while Control or System is held.
bool ModifierHeld(uint8_t modifier, const WindowEvent& event) {
    if (modifier == kHotkeyControl) return event.control;
    if (modifier == kHotkeySystem) return event.system;
    return true;
}

// Opens a window if closed, sends its request, raises it and marks the
// settings changed: a hotkey never closes its window.
void OpenFromHotkey(WindowId id, int request) {
    const WindowFamily& family = GetWindowFamily(id);
    if (!family.isOpen()) family.setOpen(true);
    // Sent even when the window was already open, so pressing the key again asks for fresh
    // contents. The test must precede the cast: -1 as uint8_t would be sent as 255.
    if (request != kNoRequest) GetGameScreenCalls().sendAction(static_cast<uint8_t>(request), true);
    BringWindowToFront(id);
    MarkSettingsChanged();
}

// Runs a row; false when the row ends without the usual re-front.
bool RunHotkeyRow(const GameHotkey& row, const OpenFlagSnapshot& snapshot) {
    switch (row.action) {
        case HotkeyAction::PickUp: GetGameScreenCalls().pickUpItems(false); return true;
        case HotkeyAction::PickUpAll: GetGameScreenCalls().pickUpItems(true); return true;
        case HotkeyAction::OpenWindow: OpenFromHotkey(row.window, row.request); return true;
        case HotkeyAction::OpenMap: OpenMapWindow(); return false;  // it re-fronts itself
        case HotkeyAction::Repair:
            OpenFromHotkey(kInventoryWindow, kNoRequest);
            // The re-front is done here, before the targeting starts; returning false keeps
            // RunGameHotkey from repeating it afterwards.
            RefrontOpenedWindows(snapshot);
            StartRepairTargeting();
            return false;
        case HotkeyAction::Identify:
            StartIdentifyTargeting();
            return false;
    }
    return true;
}
}  // namespace

std::span<const GameHotkey> GameHotkeys() { return kHotkeys; }

int MatchGameHotkey(const WindowEvent& event, const std::array<HotkeySetting, kSettingsHotkeyCount>& hotkeys,
                    bool restricted, const NpcProximityFlags& place) {
    if (event.kind != WindowEventKind::KeyPressed || event.key < 0) return -1;
    for (size_t i = 0; i < std::size(kHotkeys); ++i) {
        const GameHotkey& row = kHotkeys[i];
        // The row's setting is the index into the settings' hotkeys, so the order of the table is
        // independent of the order of the settings.
        const HotkeySetting& hotkey = hotkeys[static_cast<size_t>(row.setting)];
        // Skips the row instead of ending the search: a later row with the same letter and a
        // modifier can still match.
        if (restricted && hotkey.modifier == kHotkeyNoModifier) continue;
        if (HotkeyLetterToKey(hotkey.key) != event.key || !ModifierHeld(hotkey.modifier, event)) continue;
        if (!IsAtPlace(row.place, place)) continue;
        return static_cast<int>(i);
    }
    return -1;
}

bool RunGameHotkey(const WindowEvent& event, const OpenFlagSnapshot& snapshot) {
    // Restricted does not mean off: while the player types in the chat line, a plain letter stays
    // text, but the same letter with its Control modifier still runs its hotkey.
    const bool restricted = GetGameOptions().hotkeys == 0 || IsChatLineActive() || IsPromptPending();
    const int match = MatchGameHotkey(event, GetSettings().hotkeys, restricted, GetPlayerState().proximity);
    // False lets GameScreenEvents pass the key on to the world view; after a match the world view
    // does not see it.
    if (match < 0) return false;
    if (RunHotkeyRow(kHotkeys[match], snapshot)) RefrontOpenedWindows(snapshot);
    return true;
}
