// The town's services: the shop keeper's lists with prices (gold moves both
// ways), the banker (deposit and withdraw, items and gold), the old rings
// trader (a broken ring for a whole one) and the foreteller (a fortune for a
// price). Each answers only a player within reach of its keeper.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

NetworkMessage ShopBuyListMessage();
NetworkMessage ShopSellListMessage();
std::vector<NetworkMessage> AnswerBuy(DevWorld& world, uint16_t itemId, uint16_t count);
// A pack row given to the merchant (target 254).
std::vector<NetworkMessage> AnswerSell(DevWorld& world, int row, uint16_t count);
// A pack row or gold given with no receiver (target 255) at the banker.
std::vector<NetworkMessage> AnswerDeposit(DevWorld& world, int row, uint16_t count);
std::vector<NetworkMessage> AnswerDepositGold(DevWorld& world, uint32_t amount);
std::vector<NetworkMessage> AnswerWithdraw(DevWorld& world, int row, uint32_t amount);
// A bank row (0 the gold) sent from the account to another player: to
// Mira it leaves the account, told in a line; to anyone else it is refused.
std::vector<NetworkMessage> AnswerTransfer(DevWorld& world, uint16_t recipient, int row, uint32_t amount,
                                           uint16_t itemId);
// Action 160: the offer of the special trader within reach.
std::vector<NetworkMessage> AnswerTraderOffer(DevWorld& world);
std::vector<NetworkMessage> AnswerForetelling(DevWorld& world, int skill);
std::vector<NetworkMessage> AnswerRingTrade(DevWorld& world, int row, uint16_t itemId);
inline constexpr uint32_t kForetellingPrice = 50;
