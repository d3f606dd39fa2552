// The world update as a server writes it: every field of the record pushed
// in written order, each list's elements and then its u32 count.
#pragma once

#include "net/handlers/world_update_record.h"
#include "net/network_message.h"

NetworkMessage WriteWorldUpdate(const WorldUpdateRecord& update);
