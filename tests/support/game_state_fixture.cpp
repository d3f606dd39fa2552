/*
 * Resets each listed record through its own reset function, so a record added to either list is
 * covered without a change here.
 */
#include "support/game_state_fixture.h"

#include "data/class_skills.h"
#include "data/item_conditions.h"
#include "data/item_type.h"
#include "state/session_records.h"

void ResetGameStateRecords() {
    for (const SessionRecord& record : GetSessionRecords()) record.reset();
    for (const SessionRecord& record : GetLastingRecords()) record.reset();
}

void BuildSessionTables() {
    BuildItemTypeTable();
    InitItemConditionTable();
    InitClassSkillTable();
}
