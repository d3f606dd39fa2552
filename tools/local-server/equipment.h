// What the player wears: an equip request puts a pack row into an equipment
// slot (row 0 takes it off); the answer is the slots as the server now has
// them and a world update whose player figure wears them. A repair request
// brings a pack row back to its best condition.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

NetworkMessage EquipmentMessage(const DevPlayer& player);
std::vector<NetworkMessage> AnswerEquip(DevWorld& world, int slot, int row);
std::vector<NetworkMessage> AnswerRepair(DevWorld& world, int row);
