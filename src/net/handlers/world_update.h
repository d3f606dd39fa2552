// The world update (message 3): the player's own status, the creatures on
// the 252 screen cells, the picture planes, the effects, the pets, the sound
// groups and the building revisions, applied in that message's order.
#pragma once

#include "net/network_message.h"
#include "net/world_update_record.h"

void nw_HandleWorldUpdate(NetworkMessage& message);  // 3

// The apply step on its own, for a record already taken from its message.
void ApplyWorldUpdate(const WorldUpdateRecord& update);
