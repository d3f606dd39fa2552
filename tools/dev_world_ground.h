// The ground pictures the development world shows as what they are: the
// development server (tools/local-server) lays gold, logs and corpses under
// these codes, and the stand-in asset writer (tools/assets) paints each
// ground code as its look below: these codes as a heap of coins, a bundle
// of logs and a corpse, every other code as a pile of goods.
#pragma once

#include <cstdint>

inline constexpr uint16_t kGoldGroundCode = 12;
inline constexpr uint16_t kLogsGroundCode = 101;
inline constexpr uint16_t kCorpseGroundCode = 60;

enum class GroundLook : uint8_t { kGoods, kCoins, kLogs, kCorpse };

constexpr GroundLook LookOfGroundCode(int code) {
    switch (code) {
        case kGoldGroundCode: return GroundLook::kCoins;
        case kLogsGroundCode: return GroundLook::kLogs;
        case kCorpseGroundCode: return GroundLook::kCorpse;
        default: return GroundLook::kGoods;
    }
}
