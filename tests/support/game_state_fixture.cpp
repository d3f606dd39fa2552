#include "support/game_state_fixture.h"

#include "data/class_skills.h"
#include "data/item_conditions.h"
#include "data/item_type.h"
#include "state/game_state.h"
#include "state/tracking_marks.h"
#include "world/world_grid.h"

void ResetGameStateRecords() {
    GetPlayerState() = PlayerState{};
    GetVisibleCells() = VisibleCellTable{};
    GetStepScroll() = StepScroll{};
    GetActiveEffects() = ActiveEffectTable{};
    GetPetSlots() = PetSlots{};
    PlayerInventory() = ItemSlotList{};
    BankContents() = ItemSlotList{};
    PickupContents() = PickupContentsRecord{};
    EquipmentSlots().fill(0);
    SkillLevels().fill(0);
    SetWorldStateReceived(false);
    GetTrackingMarks() = TrackingMarks{};
    ClearWorldTiles();
}

void BuildSessionTables() {
    BuildItemTypeTable();
    InitItemConditionTable();
    InitClassSkillTable();
}
