/*
 * Writes the session's live state as labelled lines of text, so that two states can be compared as
 * strings. The session part covers the records and windows that a reset concerns; the game state
 * digest puts that part first and adds the player, the visible cells, the effects and the scroll.
 * The values are read through the state getters at the time of the call, so a digest is a snapshot
 * that later changes do not touch. Labels and order are part of the result: a text stored earlier
 * no longer matches once either is changed.
 */
#include "support/session_digest.h"

#include <sstream>

#include "net/requests.h"
#include "shell/logs/chat_log.h"
#include "state/audio_lists.h"
#include "state/building_revisions.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/identification_result.h"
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
#include "ui/windows/world_view_walking.h"
#include "world/chat_input_line.h"

namespace {
// The unary plus promotes byte-sized values to int; without it a uint8_t of 65 would be written as
// the letter A instead of "65,". An empty array still writes its label and line end, so the lines
// below keep their places.
template <typename Array>
void Numbers(std::ostream& out, const char* name, const Array& values) {
    out << name << ':';
    for (const auto& value : values) out << +value << ',';
    out << '\n';
}

// Entries follow the list's order, so the same items in another order give another text. Item 12
// with count 3 at position 0 is written as "12/3/0,".
void Slots(std::ostream& out, const char* name, const ItemSlotList& list) {
    out << name << ':';
    for (const ItemSlot& s : list) out << s.itemId << '/' << s.count << '/' << +s.listPosition << ',';
    out << '\n';
}

// Entries keep the list's order here too; item 12 at price 50 gives "12/50,".
void Shop(std::ostream& out, const char* name, const ShopList& list) {
    out << name << ':';
    for (const ShopListEntry& e : list) out << e.itemId << '/' << e.price << ',';
    out << '\n';
}
}  // namespace

std::string SessionRecordsDigest() {
    std::ostringstream out;
    const PendingPrompt& prompt = GetPendingPrompt();
    // The target mode, the chat line's state and the selected special attack come from getters of
    // their own but share the prompt's line, so a difference in this line need not lie in the
    // prompt.
    out << "prompt:" << GetTargetMode() << ',' << prompt.kind << ',' << prompt.row << ',' << prompt.amount << ','
        << prompt.text << ',' << IsChatLineActive() << ',' << GetSelectedSpecialAttack() << '\n';
    out << "craft:" << GetPendingCraftMessages().successText << ',' << GetPendingCraftMessages().failureText << '\n';
    // The timer values are written as they stand, not relative to the present, so two runs match
    // here only if their timers hold equal values.
    const ActionTimers& timers = nw_GetActionTimers();
    out << "timers:" << timers.nextAction << ',' << timers.nextRequest << ',' << timers.nextHelp << ','
        << timers.nextWhisper << ',' << GetWalkRepeatTimers().nextStepMs << ',' << GetWalkRepeatTimers().nextPathMs
        << '\n';
    const PlayerState& player = GetPlayerState();
    // These four values run together without separators, so they are told apart by position alone.
    out << "flags:" << player.lightingOverride << player.darkness << player.isGhost << IsWorldStateReceived() << '\n';
    const LightingSchedule& s = GetLightingSchedule();
    out << "schedule:" << +s.dayStartHour << ',' << +s.dayStartMinute << ',' << +s.dayEndHour << ','
        << +s.dayEndMinute << ',' << +s.nightStartHour << ',' << +s.nightStartMinute << ',' << +s.nightEndHour << ','
        << +s.nightEndMinute << ',' << +GetSwiftStridesCounter() << '\n';
    out << "party:";
    for (const PartyMember& m : GetPartyList()) {
        // Everything after the slash runs together: a member "abc" with present 1, both flags 0
        // and trends 1, 0 and 2 gives "abc/100102,".
        out << m.name << '/' << m.present << m.mrFlag << m.raFlag << +m.strTrend << +m.intTrend << +m.dexTrend << ',';
    }
    out << '\n';
    const PetSlots& pets = GetPetSlots();
    Numbers(out, "pet species", pets.species);
    Numbers(out, "pet command", pets.command);
    Numbers(out, "pet hunger", pets.hunger);
    Numbers(out, "pet stable", pets.inStable);
    Numbers(out, "pet active", pets.active);
    out << "pet names:";
    for (const std::string& name : pets.name) out << name << ',';
    out << '\n';
    // Just the counts go in, so a changed name or bubble text goes unnoticed as long as the number
    // stays the same.
    out << "names:" << ObjectNameCount() << " bubbles:" << GetSpeechBubbles().size() << '\n';
    // Sizes again, not contents: replacing one region by another leaves this line as it was.
    out << "audio lists:" << MusicRegionList().size() << ',' << AmbientZoneList().size() << ','
        << SoundDefinitionList().size() << '\n';
    const IdentificationResult& id = GetIdentificationResult();
    out << "identification:" << id.valid << ',' << id.kind << ',' << +id.status << ',' << +id.female << ','
        << id.name << ',' << id.guild << ',' << id.title << ',' << +id.extraA << ',' << +id.level << ','
        << +id.extraB << '\n';
    Numbers(out, "identified", id.equipped);
    // Just the ids and keys of the cells belong to this part; GameStateDigest writes the other
    // cell arrays.
    const VisibleCellTable& cells = GetVisibleCells();
    Numbers(out, "creature ids", cells.creatureId);
    Numbers(out, "creature keys", cells.creatureKey);
    Numbers(out, "revisions", GetIdRevisionTable());
    const TrackingMarks& marks = GetTrackingMarks();
    out << "tracking:" << marks.originRow << ',' << marks.originCol << ',' << marks.markCount << ','
        << marks.expiryMs << '\n';
    Numbers(out, "equipment", EquipmentSlots());
    Numbers(out, "skills", SkillLevels());
    // The number of waiting lines is compared, not their text.
    out << "queued chat lines:" << QueuedChatLineCount() << '\n';
    out << "hotkeys:";
    for (const HotkeyBinding& b : GetHotkeyBindings()) out << b.command << '/' << b.itemId << '/' << b.keyCode << ',';
    out << '\n';
    Slots(out, "pack", PlayerInventory());
    Slots(out, "bank", BankContents());
    // The container takes two lines with the same label: first its slots, then its title and
    // whether it can be arranged.
    Slots(out, "container", PickupContents().slots);
    out << "container:" << PickupContents().title << ',' << PickupContents().arrangeable << '\n';
    Shop(out, "buy", ShopBuyList());
    Shop(out, "sell", ShopSellList());
    const TraderService& trader = GetTraderService();
    out << "trader:" << trader.mode << ',' << trader.text << ',' << trader.price << '\n';
    out << "windows:";
    // Inside this loop id is the window number and hides the identification result of the same
    // name above.
    for (int id = 0; id < kWindowCount; ++id) {
        const WindowFamily& family = GetWindowFamily(static_cast<WindowId>(id));
        // A window without a reset function is left out, and the other two pointers must be set
        // because they are called below. The reset function is tested but not called, so taking a
        // digest resets no window.
        if (family.reset == nullptr || family.isOpen == nullptr || family.getRect == nullptr) continue;
        const WindowRect rect = family.getRect();
        // The number is written with the entry, so a skipped window does not blur which one is
        // meant. Window 3, open at 10, 20, gives "3=1@10/20,".
        out << id << '=' << family.isOpen() << '@' << rect.x << '/' << rect.y << ',';
    }
    out << '\n';
    return out.str();
}

std::string GameStateDigest() {
    std::ostringstream out;
    // With the session part in front, a difference there makes this digest differ too.
    out << SessionRecordsDigest();
    const PlayerState& p = GetPlayerState();
    // The five proximity flags are written without separators, while the fields around them are
    // split by commas. The plus signs again keep byte-sized values from being written as
    // characters.
    out << "player:" << p.isAttacking << ',' << p.targetCell << ',' << +p.zoneCondition << ',' << p.row << ','
        << p.col << ',' << +p.lightingMode << ',' << p.knownArea.minCol << ',' << p.knownArea.maxCol << ','
        << p.knownArea.maxRow << ',' << p.knownArea.minRow << ',' << p.proximity.inBank << p.proximity.inShop
        << p.proximity.flag3 << p.proximity.atTrader << p.proximity.atSpecialTrader << ',' << +p.strength << ','
        << +p.intelligence << ',' << +p.dexterity << ',' << +p.strengthTrend << ',' << +p.intelligenceTrend << ','
        << +p.dexterityTrend << ',' << +p.maxSpecialPoints << ',' << +p.maxMagic << ',' << +p.potionStrain[0] << ','
        << +p.potionStrain[1] << ',' << +p.potionStrain[2] << ',' << +p.statValueA << ',' << +p.magic << ','
        << +p.statValueB << ',' << +p.level << ',' << +p.classId << ',' << +p.specialPoints << ',' << p.food << '\n';
    const VisibleCellTable& c = GetVisibleCells();
    Numbers(out, "kind", c.kind);
    Numbers(out, "draw", c.drawType);
    Numbers(out, "step", c.stepDirection);
    Numbers(out, "facing", c.facing);
    Numbers(out, "hp%", c.hpPercent);
    Numbers(out, "hp", c.hp);
    // The pointers must all have one type for this list to compile. All the lines carry the label
    // "flag", so a difference is traced by its place: the ninth line is gameMaster and the twelfth
    // is variant.
    for (const auto* flags : {&c.statusFlag1, &c.statusFlag2, &c.statusFlag3, &c.statusFlag4, &c.statusFlag5,
                              &c.statusFlag6, &c.statusFlag7, &c.statusFlag8, &c.gameMaster, &c.statusFlag10,
                              &c.morphed, &c.variant}) {
        Numbers(out, "flag", *flags);
    }
    out << "looks:";
    // A space follows each word and a comma closes the cell, so the words 1 and 2 give "1 2 ,".
    for (const CellAppearance& look : c.appearance) {
        for (uint16_t word : look) out << word << ' ';
        out << ',';
    }
    out << '\n';
    Numbers(out, "items", c.groundItem);
    Numbers(out, "effects", c.effectCode);
    Numbers(out, "overlays", c.groundOverlay);
    out << "slots:";
    // The slots are written in their order, so the same effect in another slot changes the text.
    // Effect 5 of type 1 from cell 40 to cell 41, seen, gives "5/1/40/41/1,".
    for (const ActiveEffect& e : GetActiveEffects()) {
        out << e.effectId << '/' << +e.effectType << '/' << +e.sourceCell << '/' << +e.targetCell << '/' << e.seen << ',';
    }
    out << '\n';
    const StepScroll& scroll = GetStepScroll();
    out << "scroll:" << scroll.offsetX << ',' << scroll.offsetY << ',' << scroll.stepParity << '\n';
    return out.str();
}
