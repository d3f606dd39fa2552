#include "support/game_state_fixture.h"

#include "data/class_skills.h"
#include "data/item_conditions.h"
#include "data/item_type.h"
#include "state/audio_lists.h"
#include "state/building_revisions.h"
#include "state/game_state.h"
#include "state/identification_result.h"
#include "state/lighting_schedule.h"
#include "state/move_delay_bonus.h"
#include "state/object_names.h"
#include "state/party_list.h"
#include "state/shop_lists.h"
#include "state/swift_strides_counter.h"
#include "state/tracking_marks.h"
#include "state/trader_service.h"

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
    ClearIdRevisions();
    MusicRegionList().clear();
    AmbientZoneList().clear();
    SoundDefinitionList().clear();
    ClearIdentificationRecord();
    ResetLightingSchedule();
    SetMoveDelayBonus(0);
    ClearObjectNames();
    ClearPartyList();
    ClearShopBuyList();
    ClearShopSellList();
    SetSwiftStridesCounter(0);
    ResetNpcService();
}

void BuildSessionTables() {
    BuildItemTypeTable();
    InitItemConditionTable();
    InitClassSkillTable();
}
