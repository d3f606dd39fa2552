// What the player sees: the world update of the 252 screen cells around the
// player, computed from the world cells of everything in view, with the
// nearby-services flags of the keeper within reach.
#pragma once

#include "dev_world.h"
#include "net/network_message.h"

NetworkMessage WorldUpdateFor(DevWorld& world);
// The world update, noted as the last one sent.
NetworkMessage SendableWorldUpdate(DevWorld& world);
