// The player's skill levels, worn equipment, repairs and the few single
// values the server keeps about the player's actions.
#pragma once

#include "net/network_message.h"

void nw_HandleSkillLevels(NetworkMessage& message);            // 10
void nw_HandleSkillRaised(NetworkMessage& message);            // 14
void nw_HandleEquipmentSlots(NetworkMessage& message);         // 20
void nw_HandleRepairResult(NetworkMessage& message);           // 58
void nw_HandleMoveDelayBonus(NetworkMessage& message);         // 87
void nw_HandleSpecialAttackCleared(NetworkMessage& message);   // 89
void nw_HandleSwiftStridesCounter(NetworkMessage& message);    // 99
