/*
 * Holds the one NPC service; a reset assigns over it, so references stay valid.
 */
#include "state/trader_service.h"

namespace {
TraderService g_service;
}

TraderService& GetTraderService() { return g_service; }
void ResetNpcService() { g_service = TraderService{}; }
