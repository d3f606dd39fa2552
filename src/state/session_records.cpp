/*
 * Drives the session reset and the state comparison from two tables of records, each a name, a
 * function that empties one piece of state and a function that writes it as text. ResetSession
 * calls the resets of the first table in order, while the digest functions let each record append
 * its text to one stream. The state itself lives behind getters of other modules; only the tables
 * are kept here. Two entries start with a reset that does nothing, and InstallSessionRecord has to
 * swap in their real functions before a reset can reach the sounds or the chat log.
 */
#include "state/session_records.h"

#include <array>
#include <sstream>

#include "state/action_timers.h"
#include "state/audio_lists.h"
#include "state/building_revisions.h"
#include "state/chat_line_active.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/identification_result.h"
#include "state/item_list_rules.h"
#include "state/lighting_schedule.h"
#include "state/move_delay_bonus.h"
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

namespace {
// Writes an array as one labelled line, such as "revisions:0,3,". The unary plus promotes a
// uint8_t to int; without it the stream would print the byte as a character, and a 0 would put a
// NUL into the text.
template <typename Array>
void Numbers(std::ostream& out, const char* name, const Array& values) {
    out << name << ':';
    for (const auto& value : values) out << +value << ',';
    out << '\n';
}

// Each slot becomes item id, count and list position: "12/3/1," is item 12 with count 3 at
// position 1. Slot order counts, so the same items in other slots give another text.
void Slots(std::ostream& out, const char* name, const ItemSlotList& list) {
    out << name << ':';
    for (const ItemSlot& s : list) out << s.itemId << '/' << s.count << '/' << +s.listPosition << ',';
    out << '\n';
}

// A list with no entries still writes its label, so the line is there to compare.
void Shop(std::ostream& out, const char* name, const ShopList& list) {
    out << name << ':';
    for (const ShopListEntry& e : list) out << e.itemId << '/' << e.price << ',';
    out << '\n';
}

// The windows with a reset of their own, in the order the session resets
// them; every other window keeps its state until the next layout.
constexpr WindowId kWindowResetOrder[] = {
    kWorldViewWindow,   kSkillsWindow,         kIdentificationWindow, kPartyWindow,
    kPetsWindow,        kMapWindow,            kBankAccountWindow,    kPickupInventoryWindow,
    kShopBuyWindow,     kShopSellWindow,       kCustomTradeWindow,
};

// The session's records, one reset and one text each.
// A give waiting for its recipient ends with the session, without its notice.
void ResetTargetMode() { ClearPromptSilently(); }
// After a reset this reads 1000, kNoTargetMode, and not 0.
void TargetModeText(std::ostream& out) { out << "target mode:" << GetTargetMode() << '\n'; }

// A pending prompt is dropped without its cancel notice.
void ResetPrompt() { GetPendingPrompt() = PendingPrompt{}; }
// The prompt's text goes in raw, so a comma inside a whisper looks like a separator. The digest is
// meant for comparing whole, not for parsing back.
void PromptText(std::ostream& out) {
    const PendingPrompt& prompt = GetPendingPrompt();
    out << "prompt:" << prompt.kind << ',' << prompt.row << ',' << prompt.amount << ',' << prompt.text << ','
        << prompt.itemId << ',' << prompt.price << '\n';
}

void ResetChatLineActive() { SetChatLineActive(false); }
void ChatLineActiveText(std::ostream& out) { out << "chat line active:" << IsChatLineActive() << '\n'; }

// 0 is also what the selection holds at start-up.
void ResetSpecialAttack() { SetSelectedSpecialAttack(0); }
void SpecialAttackText(std::ostream& out) { out << "special attack:" << GetSelectedSpecialAttack() << '\n'; }

// Assigning a fresh record empties both texts together, so a result that arrives later cannot show
// a text of the last session.
void ResetCraftTexts() { GetPendingCraftMessages() = PendingCraftMessages{}; }
void CraftTextsText(std::ostream& out) {
    out << "craft:" << GetPendingCraftMessages().successText << ',' << GetPendingCraftMessages().failureText << '\n';
}

void ActionTimersText(std::ostream& out) {
    const ActionTimers& timers = nw_GetActionTimers();
    out << "action timers:" << timers.nextAction << ',' << timers.nextRequest << ',' << timers.nextHelp << ','
        << timers.nextWhisper << '\n';
}

void ResetWalkTimers() { GetWalkRepeatTimers() = WalkRepeatTimers{}; }
void WalkTimersText(std::ostream& out) {
    out << "walk timers:" << GetWalkRepeatTimers().nextStepMs << ',' << GetWalkRepeatTimers().nextPathMs << '\n';
}

// Nothing of the old world is drawn until the next world update.
void ResetPlayerFlags() {
    // Only these three fields go with the session. Position, level, food and the rest of
    // PlayerState stay as they are until something else writes them or the lasting record "player
    // status" replaces the struct.
    PlayerState& player = GetPlayerState();
    player.lightingOverride = false;
    player.darkness = false;
    player.isGhost = false;
    SetWorldStateReceived(false);
}
void PlayerFlagsText(std::ostream& out) {
    const PlayerState& player = GetPlayerState();
    // The flags follow each other without separators, one digit each: "flags:0010" is a ghost with
    // no world state received.
    out << "flags:" << player.lightingOverride << player.darkness << player.isGhost << IsWorldStateReceived() << '\n';
}

// A new session starts with the built-in day and night until the server
// sends its own.
void LightingScheduleText(std::ostream& out) {
    // Four times, each as hour then minute: day start, day end, night start, night end. A day
    // starting at 6:30 begins the line with "schedule:6,30,".
    const LightingSchedule& s = GetLightingSchedule();
    out << "schedule:" << +s.dayStartHour << ',' << +s.dayStartMinute << ',' << +s.dayEndHour << ','
        << +s.dayEndMinute << ',' << +s.nightStartHour << ',' << +s.nightStartMinute << ',' << +s.nightEndHour << ','
        << +s.nightEndMinute << '\n';
}

void ResetSwiftStrides() { SetSwiftStridesCounter(0); }
void SwiftStridesText(std::ostream& out) { out << "swift strides:" << +GetSwiftStridesCounter() << '\n'; }

void PartyText(std::ostream& out) {
    out << "party:";
    for (const PartyMember& m : GetPartyList()) {
        // The flags and trends need no separators because each is a single digit: a present member
        // with the RA flag, strength trend 2 and dexterity trend 4 ends in "/101204,".
        out << m.name << '/' << m.present << m.mrFlag << m.raFlag << +m.strTrend << +m.intTrend << +m.dexTrend << ',';
    }
    out << '\n';
}

void ResetPets() { GetPetSlots() = PetSlots{}; }
void PetsText(std::ostream& out) {
    // PetSlots keeps one array per property, so one pet's values stand at the same index on six
    // lines. The names have a loop of their own because the unary plus in Numbers does not compile
    // for a string.
    const PetSlots& pets = GetPetSlots();
    Numbers(out, "pet species", pets.species);
    Numbers(out, "pet command", pets.command);
    Numbers(out, "pet hunger", pets.hunger);
    Numbers(out, "pet stable", pets.inStable);
    Numbers(out, "pet active", pets.active);
    out << "pet names:";
    for (const std::string& name : pets.name) out << name << ',';
    out << '\n';
}

// Only the count goes in: two caches of equal size give the same text whatever names they hold.
void ObjectNamesText(std::ostream& out) { out << "names:" << ObjectNameCount() << '\n'; }

void SpeechBubblesText(std::ostream& out) {
    out << "bubbles:";
    for (const SpeechBubble& bubble : GetSpeechBubbles()) out << bubble.speakerId << '/' << bubble.text << ',';
    out << '\n';
}

// In this order: the music regions, the ambient zones, the sound definitions.
void ResetServerAudioLists() {
    MusicRegionList().clear();
    AmbientZoneList().clear();
    SetSoundDefinitions({});
}
void ServerAudioListsText(std::ostream& out) {
    // Sizes stand for the contents here, which is enough to show that the lists were emptied but
    // not that two filled lists are equal.
    out << "audio lists:" << MusicRegionList().size() << ',' << AmbientZoneList().size() << ','
        << SoundDefinitionList().size() << '\n';
}

void IdentificationText(std::ostream& out) {
    const IdentificationResult& id = GetIdentificationResult();
    out << "identification:" << id.valid << ',' << id.kind << ',' << +id.status << ',' << +id.female << ','
        << id.name << ',' << id.guild << ',' << id.title << ',' << +id.extraA << ',' << +id.level << ','
        << +id.extraB << '\n';
    // The equipped array gets its own line, so one identification takes two lines of the digest.
    Numbers(out, "identified", id.equipped);
}

// The other fields of the cells are rewritten by the next world update.
void ResetVisibleCreatures() {
    // Clears who stands in each cell and leaves kind, hit points, facing and ground as they were.
    // The whole table is replaced only by the lasting record "visible cells".
    VisibleCellTable& cells = GetVisibleCells();
    cells.creatureId.fill(0);
    cells.creatureKey.fill(0);
}
void VisibleCreaturesText(std::ostream& out) {
    Numbers(out, "creature ids", GetVisibleCells().creatureId);
    Numbers(out, "creature keys", GetVisibleCells().creatureKey);
}

void RevisionsText(std::ostream& out) { Numbers(out, "revisions", GetIdRevisionTable()); }

void ResetTracking() { GetTrackingMarks() = TrackingMarks{}; }
void TrackingText(std::ostream& out) {
    const TrackingMarks& marks = GetTrackingMarks();
    out << "tracking:" << marks.originRow << ',' << marks.originCol << ',' << marks.markCount << ','
        << marks.expiryMs << '\n';
}

void ResetEquipmentAndSkills() {
    ClearEquipmentSlots();
    ClearSkillLevels();
}
void EquipmentAndSkillsText(std::ostream& out) {
    Numbers(out, "equipment", EquipmentSlots());
    Numbers(out, "skills", SkillLevels());
}

void HotkeysText(std::ostream& out) {
    out << "hotkeys:";
    for (const HotkeyBinding& b : GetHotkeyBindings()) out << b.command << '/' << b.itemId << '/' << b.keyCode << ',';
    out << '\n';
}

// The pack, the bank, and the container with its title and flag.
void ResetItemLists() {
    ClearPlayerInventory();
    ClearBankContents();
    ClearPickupContents(false);
}
void ItemListsText(std::ostream& out) {
    Slots(out, "pack", PlayerInventory());
    Slots(out, "bank", BankContents());
    // The container takes two lines under the same label: its slots first, then its title and
    // flag.
    Slots(out, "container", PickupContents().slots);
    out << "container:" << PickupContents().title << ',' << PickupContents().arrangeable << '\n';
}

void ResetShopsAndTrader() {
    ClearShopBuyList();
    ClearShopSellList();
    ResetNpcService();
}
void ShopsAndTraderText(std::ostream& out) {
    Shop(out, "buy", ShopBuyList());
    Shop(out, "sell", ShopSellList());
    const TraderService& trader = GetTraderService();
    out << "trader:" << trader.mode << ',' << trader.text << ',' << trader.price << '\n';
}

// The world view (its place and both walk deadlines) and every window with a
// reset of its own.
void ResetWindows() {
    // The function pointer is declared inside the condition, so a window family whose reset is
    // null is passed over.
    for (WindowId id : kWindowResetOrder)
        if (void (*reset)() = GetWindowFamily(id).reset) reset();
}
void WindowsText(std::ostream& out) {
    out << "windows:";
    for (WindowId id : kWindowResetOrder) {
        const WindowFamily& family = GetWindowFamily(id);
        // Unlike reset, getRect and isOpen are called without a null check, so a window added to
        // kWindowResetOrder needs both.
        const WindowRect rect = family.getRect();
        out << id << '=' << family.isOpen() << '@' << rect.x << '/' << rect.y << ',';
    }
    out << '\n';
}

// The order here is the order of the reset, and the names are the keys InstallSessionRecord
// searches for, so renaming an entry breaks its installation. The array size has to match the
// entries: with 27 and only 26 written, the last record would have a null reset, which
// ResetSession would call. The table is not const because installing a step rewrites its entry.
std::array<SessionRecord, 26> g_session = {{
    {"target mode", ResetTargetMode, TargetModeText},
    {"pending prompt", ResetPrompt, PromptText},
    {"chat line active", ResetChatLineActive, ChatLineActiveText},
    {"special attack", ResetSpecialAttack, SpecialAttackText},
    {"craft texts", ResetCraftTexts, CraftTextsText},
    {"action timers", nw_ResetActionTimers, ActionTimersText},
    {"walk timers", ResetWalkTimers, WalkTimersText},
    {"player flags", ResetPlayerFlags, PlayerFlagsText},
    {"lighting schedule", ResetLightingSchedule, LightingScheduleText},
    {"swift strides", ResetSwiftStrides, SwiftStridesText},
    {"party", ClearPartyList, PartyText},
    {"pets", ResetPets, PetsText},
    {"object names", ClearObjectNames, ObjectNamesText},
    {"speech bubbles", ClearSpeechBubbles, SpeechBubblesText},
    {"server audio lists", ResetServerAudioLists, ServerAudioListsText},
    // With no definitions left, stopping the sounds also drops every cached
    // buffer; the music player is left alone and falls back to its default
    // region at the next frame.
    {"sounds", SessionStepNotInstalled, nullptr},
    {"identification", ClearIdentificationRecord, IdentificationText},
    {"visible creatures", ResetVisibleCreatures, VisibleCreaturesText},
    {"building revisions", ClearIdRevisions, RevisionsText},
    {"tracking marks", ResetTracking, TrackingText},
    {"equipment and skills", ResetEquipmentAndSkills, EquipmentAndSkillsText},
    // Writes what the player asked to log before the queue is dropped.
    {"chat-log queue", SessionStepNotInstalled, nullptr},
    {"key bindings", ClearHotkeys, HotkeysText},
    {"item lists", ResetItemLists, ItemListsText},
    {"shops and trader", ResetShopsAndTrader, ShopsAndTraderText},
    {"windows", ResetWindows, WindowsText},
}};

// Replaces the whole struct, including the three flags that ResetPlayerFlags clears by itself when
// a session ends.
void ResetPlayerStatus() { GetPlayerState() = PlayerState{}; }
void PlayerStatusText(std::ostream& out) {
    const PlayerState& p = GetPlayerState();
    // The last three flags are written by PlayerFlagsText as well, so GameStateDigest holds them
    // twice and a difference in one shows up on two lines. The five proximity flags also run
    // together without separators.
    out << "player:" << p.isAttacking << ',' << p.targetCell << ',' << +p.zoneCondition << ',' << p.row << ','
        << p.col << ',' << +p.lightingMode << ',' << p.knownArea.minCol << ',' << p.knownArea.maxCol << ','
        << p.knownArea.maxRow << ',' << p.knownArea.minRow << ',' << p.proximity.inBank << p.proximity.inShop
        << p.proximity.flag3 << p.proximity.atTrader << p.proximity.atSpecialTrader << ',' << +p.strength << ','
        << +p.intelligence << ',' << +p.dexterity << ',' << +p.strengthTrend << ',' << +p.intelligenceTrend << ','
        << +p.dexterityTrend << ',' << +p.maxSpecialPoints << ',' << +p.maxMagic << ',' << +p.potionStrain[0] << ','
        << +p.potionStrain[1] << ',' << +p.potionStrain[2] << ',' << +p.statValueA << ',' << +p.magic << ','
        << +p.statValueB << ',' << +p.level << ',' << +p.classId << ',' << +p.specialPoints << ',' << p.food << ','
        << p.lightingOverride << p.darkness << p.isGhost << '\n';
}

void ResetVisibleCells() { GetVisibleCells() = VisibleCellTable{}; }
void VisibleCellsText(std::ostream& out) {
    // Creature ids and keys are left out because VisibleCreaturesText writes them; a comparison of
    // the complete table needs both records, as in GameStateDigest.
    const VisibleCellTable& c = GetVisibleCells();
    Numbers(out, "kind", c.kind);
    Numbers(out, "draw", c.drawType);
    Numbers(out, "step", c.stepDirection);
    Numbers(out, "facing", c.facing);
    Numbers(out, "hp%", c.hpPercent);
    Numbers(out, "hp", c.hp);
    // The braced list has to deduce a single pointer type, so these twelve arrays must share one
    // type; an array of another type needs a Numbers call of its own. All lines carry the label
    // "flag" and are told apart by position: the ninth is gameMaster.
    for (const auto* flags : {&c.statusFlag1, &c.statusFlag2, &c.statusFlag3, &c.statusFlag4, &c.statusFlag5,
                              &c.statusFlag6, &c.statusFlag7, &c.statusFlag8, &c.gameMaster, &c.statusFlag10,
                              &c.morphed, &c.variant}) {
        Numbers(out, "flag", *flags);
    }
    out << "looks:";
    // A space ends each word and a comma ends each cell, so a look of 5 and 7 reads "5 7 ,".
    for (const CellAppearance& look : c.appearance) {
        for (uint16_t word : look) out << word << ' ';
        out << ',';
    }
    out << '\n';
    Numbers(out, "items", c.groundItem);
    Numbers(out, "effects", c.effectCode);
    Numbers(out, "overlays", c.groundOverlay);
}

void ResetEffectSlots() { GetActiveEffects() = ActiveEffectTable{}; }
void EffectSlotsText(std::ostream& out) {
    out << "slots:";
    // Every slot is written with its fields, so the same effect in another slot gives a different
    // text.
    for (const ActiveEffect& e : GetActiveEffects()) {
        out << e.effectId << '/' << +e.effectType << '/' << +e.sourceCell << '/' << +e.targetCell << '/' << e.seen << ',';
    }
    out << '\n';
}

void ResetStepScroll() { GetStepScroll() = StepScroll{}; }
void StepScrollText(std::ostream& out) {
    const StepScroll& scroll = GetStepScroll();
    out << "scroll:" << scroll.offsetX << ',' << scroll.offsetY << ',' << scroll.stepParity << '\n';
}

void ResetMoveBonus() { SetMoveDelayBonus(0); }
void MoveBonusText(std::ostream& out) { out << "move bonus:" << GetMoveDelayBonus() << '\n'; }

// ResetSession does not walk this table, so these values survive a session reset; a caller that
// wants them empty has to run the resets itself. The size must match the entries here too.
std::array<SessionRecord, 5> g_lasting = {{
    {"player status", ResetPlayerStatus, PlayerStatusText},
    {"visible cells", ResetVisibleCells, VisibleCellsText},
    {"effect slots", ResetEffectSlots, EffectSlotsText},
    {"step scroll", ResetStepScroll, StepScrollText},
    {"move bonus", ResetMoveBonus, MoveBonusText},
}};

void Digest(std::ostream& out, std::span<const SessionRecord> records) {
    // A null digest is allowed and writes nothing. "sounds" and "chat-log queue" have none until
    // an installation supplies one.
    for (const SessionRecord& record : records)
        if (record.digest != nullptr) record.digest(out);
}
}  // namespace

// A real function stands in instead of null because ResetSession calls each reset unchecked. Its
// address also shows whether an entry has been installed yet.
void SessionStepNotInstalled() {}

// The span refers to the static table itself, so it stays valid for the whole run and a write
// through it changes what the next reset does.
std::span<SessionRecord> GetSessionRecords() { return g_session; }
std::span<SessionRecord> GetLastingRecords() { return g_lasting; }

// Looks for an exact, case-sensitive match, so "Sounds" returns false and changes nothing. Only
// the session table is searched; the name of a lasting record such as "move bonus" is not found.
bool InstallSessionRecord(std::string_view name, void (*reset)(), void (*digest)(std::ostream& out)) {
    for (SessionRecord& record : g_session) {
        if (name != record.name) continue;
        // Both functions are replaced together, and a second installation under the same name
        // overrides the first. The digest may be null, but the reset may not, since ResetSession
        // calls it without a check.
        record.reset = reset;
        record.digest = digest;
        return true;
    }
    return false;
}

// Leaves out the lasting records, so two states that differ only in, say, the step scroll give
// equal texts.
std::string SessionRecordsDigest() {
    std::ostringstream out;
    Digest(out, g_session);
    return out.str();
}

// The session table comes first and the lasting table second; texts are comparable only when both
// were made in this order.
std::string GameStateDigest() {
    std::ostringstream out;
    Digest(out, g_session);
    Digest(out, g_lasting);
    return out.str();
}
