// What the player wears: an equip request puts a pack row into an equipment
// slot (row 0 takes it off); the answer is the slots as the server now has
// them and a world update whose player figure wears them.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

NetworkMessage EquipmentMessage(const DevPlayer& player);
std::vector<NetworkMessage> AnswerEquip(DevWorld& world, int slot, int row);
