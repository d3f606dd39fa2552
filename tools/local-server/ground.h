// Piles on the ground and corpses: what the player drops lies on the cell,
// Get lists the pile under the player, and the rows it takes go into the
// pack. A pile is drawn as what it holds now, and every change to it sends
// the world update that shows it; a pile that is emptied is gone from it.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

GroundPile* PileAt(DevWorld& world, WorldCell at);
// The picture the world update shows for the pile: a corpse's while it is
// one, else that of the first thing it lists (its gold, else its first row
// in the shown order), the same picture a pile of that alone gets; 0, no
// picture, for an empty one.
uint16_t PileGroundCode(const GroundPile& pile);

// Action 16: the contents of the pile under the player (empty for none).
std::vector<NetworkMessage> AnswerPileContents(DevWorld& world);
// A take request: units of one row of the pile under the player into the pack.
std::vector<NetworkMessage> AnswerTake(DevWorld& world, int row, uint32_t amount);
// Action 10 (Get All): every row of the pile under the player into the pack.
std::vector<NetworkMessage> AnswerTakeAll(DevWorld& world);
// Units of a pack row, or gold, put down on the player's cell.
std::vector<NetworkMessage> AnswerDrop(DevWorld& world, int row, uint32_t count);
std::vector<NetworkMessage> AnswerDropGold(DevWorld& world, uint32_t amount);
