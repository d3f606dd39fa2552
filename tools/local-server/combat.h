// Fighting, as little as it takes to see it: an attack on a creature makes it
// the player's target, and it stands its ground while it is. A blow lands
// only from a cell beside it: from further off the player is told once that
// it is too far (the game message the client knows for that), and the fight
// waits for the player to come up. Each blow takes health off (its bar
// drops) and says so in the text log; at none left the creature dies,
// leaving a corpse whose container holds its loot (and what lay on its cell
// before), and comes back at home a while later. Only the player strikes; the world has no rules of damage
// beyond this.
#pragma once

#include <cstdint>
#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

// A target request of the attack mode (the forced request of a right click).
std::vector<NetworkMessage> AnswerAttack(DevWorld& world, uint16_t creatureId);
// Blows and returns due by now, with what they say to the player put into
// `said`; true when something in view changed.
bool AdvanceFight(DevWorld& world, int64_t nowMs, std::vector<NetworkMessage>& said);
inline constexpr uint16_t kAttackMode = 255;
// A blow lands on a creature this many cells away at most.
inline constexpr int kBlowReach = 1;
inline constexpr uint16_t kBlowDamage = 12;
