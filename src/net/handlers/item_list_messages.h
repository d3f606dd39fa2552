// The pack, bank and container messages: whole lists, and each gain or loss
// of the pack with its text-log line. The pack and bank messages carry the
// server's checksum of the list; a difference asks for a fresh copy.
#pragma once

#include "net/network_message.h"

void nw_HandleInventoryRefresh(NetworkMessage& message);  // 6
void nw_HandleItemGained(NetworkMessage& message);        // 7
void nw_HandleGoldGained(NetworkMessage& message);        // 16
void nw_HandleItemLost(NetworkMessage& message);          // 24
void nw_HandleGoldLost(NetworkMessage& message);          // 26
void nw_HandlePickupContents(NetworkMessage& message);    // 27
void nw_HandleBankContents(NetworkMessage& message);      // 51
