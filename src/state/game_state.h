// The global game-state records that the server messages write and the
// windows, the renderer and the player actions read. Main thread only (a lost
// connection is judged by the main thread too, behind the messages before it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/screen_geometry.h"  // kScreenCellCount, kPlayerScreenCell
#include "data/skills.h"

inline constexpr uint16_t kNoTargetCell = 255;
inline constexpr int kItemSlotCount = 39;
inline constexpr int kEquipmentSlotCount = 15;
inline constexpr int kEffectSlotCount = 25;
inline constexpr int kPetSlotCount = 7;
inline constexpr uint8_t kStandingStill = 4;

struct KnownAreaBounds {
    uint16_t minCol = 0;
    uint16_t maxCol = 0;
    uint16_t maxRow = 0;
    uint16_t minRow = 0;
};

struct NpcProximityFlags {
    bool inBank = false;
    bool inShop = false;
    bool flag3 = false;
    bool atTrader = false;
    bool atSpecialTrader = false;
};

struct PlayerState {
    bool isGhost = false;
    bool isAttacking = false;
    uint16_t targetCell = kNoTargetCell;
    uint8_t zoneCondition = 0;
    uint16_t row = 0;  // view origin; the player stands on (row + 13, col + 13)
    uint16_t col = 0;
    uint8_t lightingMode = 0;
    KnownAreaBounds knownArea;
    NpcProximityFlags proximity;
    uint8_t strength = 0;
    uint8_t intelligence = 0;
    uint8_t dexterity = 0;
    uint8_t strengthTrend = 0;
    uint8_t intelligenceTrend = 0;
    uint8_t dexterityTrend = 0;
    uint8_t maxSpecialPoints = 0;
    uint8_t maxMagic = 0;
    std::array<uint8_t, 3> potionStrain{};
    uint8_t statValueA = 0;
    uint8_t magic = 0;
    uint8_t statValueB = 0;
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t specialPoints = 0;
    uint16_t food = 0;
    bool lightingOverride = false;
    bool darkness = false;
};

// The 19 appearance words of a figure, by what each holds: words 0 to 11
// are worn item ids (the world update fills 0 to 6; 7 to 11 stay 0), 12 and
// 18 looks, 13 the creature id of a character or the morph type of a
// morphed creature, 14 to 16 colour presets, 17 the role of a humanoid NPC.
enum AppearanceWord : std::size_t {
    kAppearanceWeapon = 0,  // the weapon hand
    kAppearanceHead = 1,
    kAppearanceTorso = 2,
    kAppearanceLegs = 3,
    kAppearanceShield = 4,  // the shield hand
    kAppearanceFeet = 5,
    kAppearanceArms = 6,
    kAppearanceStance = 12,  // 0 normal, 1 at rest, 2 or more the stance pose
    kAppearanceCreatureId = 13,
    kAppearanceGender = 14,  // 0 male, any other female
    kAppearanceHairStyle = 15,
    kAppearanceHairColour = 16,
    kAppearanceNpcRole = 17,
    kAppearanceBodyType = 18,
    kAppearanceWordCount = 19,
};
using CellAppearance = std::array<uint16_t, kAppearanceWordCount>;

// One field per array, indexed by screen cell 0 to 251.
struct VisibleCellTable {
    std::array<uint16_t, kScreenCellCount> creatureId{};
    std::array<uint64_t, kScreenCellCount> creatureKey{};
    std::array<int32_t, kScreenCellCount> kind{};
    std::array<uint16_t, kScreenCellCount> drawType{};
    std::array<uint8_t, kScreenCellCount> stepDirection{};
    std::array<uint16_t, kScreenCellCount> facing{};
    std::array<uint8_t, kScreenCellCount> hpPercent{};
    std::array<uint16_t, kScreenCellCount> hp{};
    std::array<bool, kScreenCellCount> statusFlag1{};
    std::array<bool, kScreenCellCount> statusFlag2{};
    std::array<bool, kScreenCellCount> statusFlag3{};
    std::array<bool, kScreenCellCount> statusFlag4{};
    std::array<bool, kScreenCellCount> statusFlag5{};
    std::array<bool, kScreenCellCount> statusFlag6{};
    std::array<bool, kScreenCellCount> statusFlag7{};
    std::array<bool, kScreenCellCount> statusFlag8{};
    std::array<bool, kScreenCellCount> gameMaster{};
    std::array<bool, kScreenCellCount> statusFlag10{};
    std::array<bool, kScreenCellCount> morphed{};
    std::array<CellAppearance, kScreenCellCount> appearance{};
    std::array<bool, kScreenCellCount> variant{};
    std::array<uint16_t, kScreenCellCount> groundItem{};
    std::array<uint16_t, kScreenCellCount> effectCode{};
    std::array<uint16_t, kScreenCellCount> groundOverlay{};
};

struct StepScroll {
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    uint64_t endMs = 0;
    int32_t stepParity = 0;
};

struct ActiveEffect {
    uint16_t effectId = 0;  // 0 = free slot
    uint8_t effectType = 0;
    uint8_t sourceCell = 0;
    uint8_t targetCell = 0;
    bool seen = false;
};
using ActiveEffectTable = std::array<ActiveEffect, kEffectSlotCount>;

struct PetSlots {
    std::array<std::string, kPetSlotCount> name{};  // from the pet-name message; empty = no name
    std::array<uint8_t, kPetSlotCount> species{};
    std::array<uint8_t, kPetSlotCount> command{};
    std::array<uint8_t, kPetSlotCount> hunger{};
    std::array<uint8_t, kPetSlotCount> inStable{};
    std::array<uint8_t, kPetSlotCount> active{};
};

struct ItemSlot {
    uint16_t itemId = 0;  // 0 = empty slot
    uint16_t count = 0;   // stack count, or condition for items that do not stack
    uint8_t listPosition = 0;
};
using ItemSlotList = std::array<ItemSlot, kItemSlotCount>;

struct PickupContentsRecord {
    ItemSlotList slots{};
    std::string title;
    bool arrangeable = false;
};

PlayerState& GetPlayerState();
VisibleCellTable& GetVisibleCells();
StepScroll& GetStepScroll();
ActiveEffectTable& GetActiveEffects();
PetSlots& GetPetSlots();
ItemSlotList& PlayerInventory();  // slot 0 holds the gold amount
ItemSlotList& BankContents();     // slot 0 holds the bank's gold
PickupContentsRecord& PickupContents();
std::array<uint16_t, kEquipmentSlotCount>& EquipmentSlots();  // pack row per slot, 0 = empty
std::array<uint8_t, kSkillIdCount>& SkillLevels();  // level per skill id
// The player's level of a skill; 0 for an id outside 0 to 32 (255 is "none").
int SkillLevel(int skillId);

// The 15 equipment slots become 0 (nothing worn); the dispatcher also calls
// it just before it applies an equipment-slots message.
void ClearEquipmentSlots();
// The 33 skill levels become 0; also just before a skill-levels message.
void ClearSkillLevels();

// The screen cell where the creature stands in the visible cells (the first
// in cell order); -1 for a creature not in view, and for id 0, which names
// none.
int32_t VisibleCreatureCell(uint16_t creatureId);

// True once a world update was applied since the last session reset.
bool IsWorldStateReceived();
void SetWorldStateReceived(bool received);
