// The merchant's lists, the offers of the foreteller and the old rings
// trader, and the two questions of a transfer between players.
#pragma once

#include "net/network_message.h"

void nw_HandleShopBuyList(NetworkMessage& message);       // 29
void nw_HandleShopSellList(NetworkMessage& message);      // 31
void nw_HandleForetellerOffer(NetworkMessage& message);   // 93
void nw_HandleRingTraderOffer(NetworkMessage& message);   // 97
void nw_HandleTransferQuestion(NetworkMessage& message);  // 102
void nw_HandleTransferOffer(NetworkMessage& message);     // 104
