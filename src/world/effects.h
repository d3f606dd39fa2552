#pragma once
// The spell and missile effects of the game area: one animation per slot of
// the ActiveEffectTable, started, kept and stopped by SetEffectSlot and drawn
// by DrawEffect from the renderer's projectile pass.
//
// Until the effect animations exist, a slot keeps only the pair it was given
// and DrawEffect draws nothing.
#include <cstdint>

namespace sf {
class RenderTarget;
}

// A rectangle in view space, as the renderer records where it drew a cell.
struct EffectRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    friend bool operator==(const EffectRect&, const EffectRect&) = default;
};

// One slot's drawing this frame, as the renderer describes the two cells.
struct EffectDrawRequest {
    int32_t slot = 0;
    uint16_t effectId = 0;
    uint8_t effectType = 0;
    int32_t targetCell = 0;
    int32_t sourceCell = 0;
    int32_t targetX = 0;  // centre of the target's drawn rectangle: (x + w / 2, y + (h - 14) / 2)
    int32_t targetY = 0;
    int32_t sourceX = 0;
    int32_t sourceY = 0;
    EffectRect targetGeometry;
    EffectRect sourceGeometry;
    EffectRect targetRect;  // where the cell's creature was drawn, with its walking offset
    EffectRect sourceRect;
    bool targetHasCreature = false;
    bool sourceHasCreature = false;
};

inline constexpr int kEffectAnimationSlots = 25;

// Start-up: clears the spell-effect tables and sets each effect type's frame
// limit.
void InitEffects();
// Starts, keeps or stops the animation of slot 0 to 24 for the pair; the
// pair (0, 0) stops it. Other slots are ignored.
void SetEffectSlot(int32_t slot, uint16_t effectId, uint8_t effectType);
// Draws one running effect into the game area.
void DrawEffect(sf::RenderTarget& target, const EffectDrawRequest& request);
