#include "world/effects.h"

#include <array>
#include <cstddef>

namespace {
struct SlotPair {
    uint16_t effectId = 0;
    uint8_t effectType = 0;
};
std::array<SlotPair, kEffectAnimationSlots> g_slots{};
}  // namespace

void InitEffects() { g_slots.fill(SlotPair{}); }

void SetEffectSlot(int32_t slot, uint16_t effectId, uint8_t effectType) {
    if (slot < 0 || slot >= kEffectAnimationSlots) return;
    g_slots[static_cast<std::size_t>(slot)] = SlotPair{effectId, effectType};
}

void DrawEffect(sf::RenderTarget&, const EffectDrawRequest&) {}
