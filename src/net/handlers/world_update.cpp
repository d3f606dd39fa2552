#include "net/handlers/world_update.h"

#include <algorithm>

#include "actions/prompts.h"
#include "data/item_type.h"
#include "net/handlers/building_revisions.h"
#include "net/handlers/effect_slots.h"
#include "net/handlers/handler_seams.h"
#include "net/requests_account.h"
#include "shell/base/clock.h"
#include "shell/base/feedback.h"
#include "state/pending_prompt.h"
#include "world/step_scroll.h"

namespace {
constexpr int kNoticeEnterBank = 34;
constexpr int kNoticeEnterShop = 35;
constexpr int kNoticeMeetTrader = 36;
constexpr int kNoticeMeetSpecialTrader = 48;

constexpr int kPlayerCharacter = 1;
constexpr int kHumanoidNpc = 2;
constexpr int kOtherHumanoidNpc = 99;
constexpr uint16_t kNpcFeetItem = 70;  // the black boots every humanoid NPC wears
constexpr uint16_t kNoGroundItem = 450;  // codes from here on are not pictures

bool IsCell(uint16_t cell) { return cell < kScreenCellCount; }

// Every field back to empty, array by array (no table-sized temporary).
void ClearCells(VisibleCellTable& cells) {
    cells.creatureId.fill(0);
    cells.creatureKey.fill(0);
    cells.kind.fill(0);
    cells.drawType.fill(0);
    cells.stepDirection.fill(kStandingStill);
    cells.facing.fill(kStandingStill);
    cells.hpPercent.fill(0);
    cells.hp.fill(0);
    for (auto* flags : {&cells.statusFlag1, &cells.statusFlag2, &cells.statusFlag3, &cells.statusFlag4,
                        &cells.statusFlag5, &cells.statusFlag6, &cells.statusFlag7, &cells.statusFlag8,
                        &cells.gameMaster, &cells.statusFlag10, &cells.morphed, &cells.variant}) {
        flags->fill(false);
    }
    cells.appearance.fill(CellAppearance{});
    cells.groundItem.fill(0);
    cells.effectCode.fill(0);
    cells.groundOverlay.fill(0);
}

void StorePlayer(const WorldUpdateRecord& u, PlayerState& p) {
    p.isGhost = u.isGhost;
    p.isAttacking = u.isAttacking;
    p.targetCell = u.targetCell;
    p.row = u.row;
    p.col = u.col;
    const auto& s = u.stats;
    p.strength = s[0];
    p.dexterity = s[1];
    p.intelligence = s[2];
    p.strengthTrend = s[3];
    p.dexterityTrend = s[4];
    p.intelligenceTrend = s[5];
    p.maxSpecialPoints = s[6];
    p.maxMagic = s[7];
    p.potionStrain = {s[8], s[9], s[10]};
    p.statValueA = s[11];
    p.magic = s[12];
    p.statValueB = s[13];
    p.level = s[14];
    p.classId = s[15];
    p.specialPoints = s[16];
    p.food = u.food;
    p.zoneCondition = u.zoneCondition;
    if (u.zoneCondition == 0) p.lightingOverride = false;
    p.knownArea = u.knownArea;
    p.lightingMode = u.lightingMode;
}

// A notice on each flag that turned on since the last update.
void StoreProximity(const NpcProximityFlags& now, NpcProximityFlags& stored) {
    if (now.inBank && !stored.inBank) ShowClientNotice(kNoticeEnterBank);
    if (now.inShop && !stored.inShop) ShowClientNotice(kNoticeEnterShop);
    if (now.atTrader && !stored.atTrader) ShowClientNotice(kNoticeMeetTrader);
    if (now.atSpecialTrader && !stored.atSpecialTrader) ShowClientNotice(kNoticeMeetSpecialTrader);
    stored = now;
}

uint8_t HpPercent(uint16_t hp, uint16_t maxHp) {
    if (hp == 0 || maxHp == 0) return 0;
    return static_cast<uint8_t>(std::min<uint32_t>(100, static_cast<uint32_t>(hp) * 100 / maxHp));
}

// A worn item id above the listed ids names no item a figure can wear.
uint16_t Worn(uint16_t itemId) { return itemId > kHighestListedItemId ? 0 : itemId; }

// The look words a character and a humanoid NPC share.
void StoreLooks(const CreatureRecord& c, CellAppearance& a) {
    a[kAppearanceWeapon] = Worn(c.itemWord0);
    a[kAppearanceHead] = Worn(c.itemWord1);
    a[kAppearanceTorso] = Worn(c.itemWord2);
    a[kAppearanceLegs] = Worn(c.itemWord3);
    a[kAppearanceShield] = Worn(c.itemWord4);
    a[kAppearanceArms] = Worn(c.itemWord6);
    a[kAppearanceStance] = c.lookA;
    a[kAppearanceGender] = c.colours[0];
    a[kAppearanceHairStyle] = c.colours[1];
    a[kAppearanceHairColour] = c.colours[2];
    a[kAppearanceBodyType] = c.lookB;
}

// The worn items a humanoid NPC's role puts on.
void DressNpc(uint8_t role, CellAppearance& a) {
    switch (role) {
        case 2:  // guard
            a[kAppearanceWeapon] = 28;
            a[kAppearanceHead] = 79;
            a[kAppearanceShield] = 64;
            break;
        case 3:  // brigands
        case 5:
            a[kAppearanceWeapon] = 28;
            a[kAppearanceHead] = 80;
            a[kAppearanceShield] = 82;
            break;
        case 4:  // mercenary
            a[kAppearanceWeapon] = 40;
            a[kAppearanceHead] = 81;
            break;
        case 6:  // privateer
            a[kAppearanceWeapon] = 96;
            break;
        default:
            break;
    }
}

void StoreCreature(const CreatureRecord& c, VisibleCellTable& cells) {
    const std::size_t i = c.cell;
    cells.statusFlag1[i] = c.flags[0];
    cells.statusFlag2[i] = c.flags[1];
    cells.statusFlag3[i] = c.flags[2];
    cells.statusFlag4[i] = c.flags[3];
    cells.statusFlag5[i] = c.flags[4];
    cells.statusFlag6[i] = c.flags[5];
    cells.statusFlag7[i] = c.flags[6];
    cells.statusFlag8[i] = c.flags[7];
    cells.gameMaster[i] = c.flags[8];
    cells.statusFlag10[i] = c.flags[9];
    cells.morphed[i] = c.flags[10];
    cells.kind[i] = c.kind;
    cells.drawType[i] = c.kind;
    cells.stepDirection[i] = c.stepDirection;
    cells.hp[i] = c.hp;
    cells.hpPercent[i] = HpPercent(c.hp, c.maxHp);
    cells.creatureId[i] = c.creatureId;
    cells.creatureKey[i] = c.creatureKey;

    CellAppearance& look = cells.appearance[i];
    if (cells.morphed[i]) {
        cells.statusFlag8[i] = false;
        cells.statusFlag1[i] = false;
        cells.drawType[i] = c.morphType;
        look[kAppearanceCreatureId] = c.morphType;
    }
    cells.facing[i] = c.facing;

    if (c.kind == kPlayerCharacter) {
        cells.variant[i] = c.variant;
        StoreLooks(c, look);
        look[kAppearanceFeet] = Worn(c.itemWord5);
        look[kAppearanceCreatureId] = c.creatureId;
    } else if (c.kind == kHumanoidNpc || c.kind == kOtherHumanoidNpc) {
        if (c.facing >= 10 && c.facing <= 17) cells.facing[i] = static_cast<uint16_t>(c.facing - 10);
        cells.variant[i] = c.variant;
        StoreLooks(c, look);
        look[kAppearanceFeet] = kNpcFeetItem;
        look[kAppearanceNpcRole] = c.npcRole;
        DressNpc(c.npcRole, look);
    }
    // Words 7 to 11 stay 0, and the role's items are all listed ids: every
    // worn word is an item id a figure can wear.
}

void StorePlanes(const WorldUpdateRecord& u, VisibleCellTable& cells) {
    for (const PlaneElement& e : u.groundOverlays) {
        if (IsCell(e.cell)) cells.groundOverlay[e.cell] = e.code;
    }
    for (const PlaneElement& e : u.groundItems) {
        if (IsCell(e.cell) && e.code < kNoGroundItem) cells.groundItem[e.cell] = e.code;
    }
    for (const PlaneElement& e : u.effectCodes) {
        if (IsCell(e.cell)) cells.effectCode[e.cell] = e.code;
    }
}

void StorePets(const std::vector<PetElement>& pets, PetSlots& slots) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPetSlotCount); ++i) {
        // A slot the list no longer reaches is empty, not the pet it last held.
        const PetElement pet = i < pets.size() ? pets[i] : PetElement{};
        slots.species[i] = static_cast<uint8_t>(pet.species);
        slots.command[i] = pet.command;
        slots.hunger[i] = pet.hunger;
        slots.inStable[i] = pet.inStable ? 1 : 0;
        slots.active[i] = pet.active ? 1 : 0;
    }
}
}  // namespace

void ApplyWorldUpdate(const WorldUpdateRecord& u) {
    const bool first = !IsWorldStateReceived();
    VisibleCellTable& cells = GetVisibleCells();
    ClearCells(cells);

    PlayerState& player = GetPlayerState();
    // The player has just become a ghost: whatever was asked is dropped
    // without its cancel notice.
    if (u.isGhost && !player.isGhost) ClearPromptSilently();
    const uint16_t oldRow = player.row;
    const uint16_t oldCol = player.col;
    StorePlayer(u, player);
    StoreProximity(u.proximity, player.proximity);
    // A deposit, withdrawal or bank transfer asked at the banker (the
    // transfer also while it waits for its recipient) ends once the player
    // has left, and a drop asked elsewhere once a banker is beside the
    // player (target 255 would make it a deposit).
    EndQuestionWithoutService();

    for (const CreatureRecord& creature : u.creatures) {
        if (IsCell(creature.cell)) StoreCreature(creature, cells);
    }
    StorePlanes(u, cells);
    SyncIdRevisions(u.buildingRevisions);
    StoreEffects(u, GetActiveEffects());
    StorePets(u.pets, GetPetSlots());
    for (uint16_t group : u.soundGroups) {
        if (group != 0) GetMessageHandlerSeams().playSoundFromGroup(group);
    }
    StartStepScroll(oldRow, oldCol, u.row, u.col, NowMs());

    SetWorldStateReceived(true);
    if (first) nw_SendTimeSync();
}

void nw_HandleWorldUpdate(NetworkMessage& message) {
    // Every field is taken before anything changes.
    const WorldUpdateRecord update = DecodeWorldUpdate(message);
    ApplyWorldUpdate(update);
}
