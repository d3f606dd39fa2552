/*
 * Owns the game-state records as objects that live as long as the process and hands out mutable
 * references, so a write through one accessor is what the next reader sees. The skill and creature
 * lookups add checks of their argument; the two clear functions zero their arrays in place.
 */
#include "state/game_state.h"

#include <cstddef>

namespace {
PlayerState g_player;
VisibleCellTable g_cells;
StepScroll g_stepScroll;
ActiveEffectTable g_effects;
PetSlots g_pets;
ItemSlotList g_inventory;
ItemSlotList g_bank;
PickupContentsRecord g_pickup;
std::array<uint16_t, kEquipmentSlotCount> g_equipment{};
std::array<uint8_t, kSkillIdCount> g_skillLevels{};
bool g_worldStateReceived = false;
}  // namespace

PlayerState& GetPlayerState() { return g_player; }
VisibleCellTable& GetVisibleCells() { return g_cells; }
StepScroll& GetStepScroll() { return g_stepScroll; }
ActiveEffectTable& GetActiveEffects() { return g_effects; }
PetSlots& GetPetSlots() { return g_pets; }
ItemSlotList& PlayerInventory() { return g_inventory; }
ItemSlotList& BankContents() { return g_bank; }
PickupContentsRecord& PickupContents() { return g_pickup; }
std::array<uint16_t, kEquipmentSlotCount>& EquipmentSlots() { return g_equipment; }
std::array<uint8_t, kSkillIdCount>& SkillLevels() { return g_skillLevels; }

int SkillLevel(int skillId) {
    // Checked before the cast, because a negative id would become a huge index; 255 also ends here
    // and gives 0.
    if (skillId < 0 || skillId >= kSkillIdCount) return 0;
    return g_skillLevels[static_cast<std::size_t>(skillId)];
}

int32_t VisibleCreatureCell(uint16_t creatureId) {
    // Cells start with creature id 0, so without this check id 0 would match the first empty cell.
    if (creatureId == 0) return -1;
    for (int32_t cell = 0; cell < kScreenCellCount; ++cell) {
        if (g_cells.creatureId[static_cast<std::size_t>(cell)] == creatureId) return cell;
    }
    return -1;
}

bool IsWorldStateReceived() { return g_worldStateReceived; }
void SetWorldStateReceived(bool received) { g_worldStateReceived = received; }

void ClearEquipmentSlots() { EquipmentSlots().fill(0); }
void ClearSkillLevels() { SkillLevels().fill(0); }
