// The service of the NPC where the player stands: the foreteller's or the old
// rings trader's offer. Main thread only.
#pragma once

#include <cstdint>
#include <string>

enum TraderMode : int32_t {
    kTraderNone = 0,
    kTraderForeteller = 1,
    kTraderOldRings = 2,
};

struct TraderService {
    int32_t mode = kTraderNone;  // TraderMode
    std::string text;            // the offer's text
    uint32_t price = 0;          // the foreteller's price
};

TraderService& GetTraderService();
// Back to no service: mode 0, an empty text and price 0.
void ResetNpcService();
