// The world update as a server writes it: every field of the record pushed
// in written order, each list's elements and then its u32 count. Directed
// effects in a row from the same source cell go into one entry.
#pragma once

#include "net/network_message.h"
#include "net/world_update_record.h"

NetworkMessage WriteWorldUpdate(const WorldUpdateRecord& update);
