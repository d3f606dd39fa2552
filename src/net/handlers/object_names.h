// The server names a creature, withdraws a name or drops every name.
#pragma once

#include "net/network_message.h"

void nw_HandleObjectName(NetworkMessage& message);         // 43
void nw_HandleObjectNameRemoved(NetworkMessage& message);  // 49
void nw_HandleClearObjectNames(NetworkMessage& message);   // 62
