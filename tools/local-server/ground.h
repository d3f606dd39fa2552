// Piles on the ground and corpses: what the player drops lies on the cell,
// Get lists the pile under the player, and the rows it takes go into the
// pack. A pile that is emptied is gone from the world update.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

GroundPile* PileAt(DevWorld& world, WorldCell at);

// Action 16: the contents of the pile under the player (empty for none).
std::vector<NetworkMessage> AnswerPileContents(DevWorld& world);
// A take request: units of one row of the pile under the player into the pack.
std::vector<NetworkMessage> AnswerTake(DevWorld& world, int row, uint32_t amount);
// Action 10 (Get All): every row of the pile under the player into the pack.
std::vector<NetworkMessage> AnswerTakeAll(DevWorld& world);
// Units of a pack row, or gold, put down on the player's cell.
std::vector<NetworkMessage> AnswerDrop(DevWorld& world, int row, uint32_t count);
std::vector<NetworkMessage> AnswerDropGold(DevWorld& world, uint32_t amount);
