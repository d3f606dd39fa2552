// Fighting, as little as it takes to see it: an attack on a creature makes it
// the player's target; while it is, the creature loses health at every blow
// (its bar drops), and at none left it dies, leaving a corpse whose
// container holds its loot. It comes back at home a while later. Only the
// player strikes; the world has no rules of damage beyond this.
#pragma once

#include <cstdint>
#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

// A target request of the attack mode (the forced request of a right click).
std::vector<NetworkMessage> AnswerAttack(DevWorld& world, uint16_t creatureId);
// Blows and returns due by now; true when something in view changed.
bool AdvanceFight(DevWorld& world, int64_t nowMs);
inline constexpr uint16_t kAttackMode = 255;
