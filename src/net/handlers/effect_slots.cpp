#include "net/handlers/effect_slots.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {
// Server effects have ids 1 to 59999; from 60000 up the renderer's own.
constexpr uint16_t kFirstLocalEffectId = 60000;

bool IsCell(uint16_t cell) { return cell < kScreenCellCount; }

bool IsServerEffectId(uint16_t effectId) { return effectId != 0 && effectId < kFirstLocalEffectId; }

// An effect's id and type in one number.
uint32_t EffectKey(uint16_t effectId, uint8_t effectType) { return uint32_t{effectId} << 8 | effectType; }

// The key of each slot that shows a server effect, in slot order, so that
// finding an effect's slot is one pass of compares that the compiler runs
// several keys at a time, the same few steps however many effects an update
// carries. A slot showing no server effect, a later slot showing the same
// effect as an earlier one, and the places past the last slot hold a key no
// effect has.
constexpr std::size_t kKeyCount = 32;  // the slots, rounded up for the compares
static_assert(kKeyCount >= kEffectSlotCount);
constexpr uint32_t kNoKey = UINT32_MAX;

struct EffectSlotKeys {
    std::array<uint32_t, kKeyCount> ofSlot{};
    // No slot before this one is free: during the matching slots are only
    // taken, never freed.
    std::size_t firstFree = 0;
};

// The slot whose key this is, plus one; 0 when no slot has it. At most one
// slot has any key.
std::size_t SlotAfter(const EffectSlotKeys& keys, uint32_t key) {
    uint32_t place = 0;
    for (uint32_t slot = 0; slot < kKeyCount; ++slot) place += keys.ofSlot[slot] == key ? slot + 1 : 0;
    return place;
}

EffectSlotKeys KeysOf(const ActiveEffectTable& slots) {
    EffectSlotKeys keys;
    keys.ofSlot.fill(kNoKey);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!IsServerEffectId(slots[slot].effectId)) continue;
        const uint32_t key = EffectKey(slots[slot].effectId, slots[slot].effectType);
        // Of two slots showing the same effect, the first is the one found.
        if (SlotAfter(keys, key) == 0) keys.ofSlot[slot] = key;
    }
    return keys;
}

// The slot that keeps this effect: the one already showing it, else the
// first free one; nullptr when every slot is taken.
ActiveEffect* EffectSlotFor(ActiveEffectTable& slots, EffectSlotKeys& keys, uint16_t effectId, uint8_t effectType) {
    const uint32_t key = EffectKey(effectId, effectType);
    if (const std::size_t place = SlotAfter(keys, key); place != 0) return &slots[place - 1];
    while (keys.firstFree < slots.size() && slots[keys.firstFree].effectId != 0) ++keys.firstFree;
    if (keys.firstFree == slots.size()) return nullptr;
    ActiveEffect& slot = slots[keys.firstFree];
    slot.effectId = effectId;
    slot.effectType = effectType;
    keys.ofSlot[keys.firstFree] = key;
    return &slot;
}

void MatchEffect(ActiveEffectTable& slots, EffectSlotKeys& keys, uint16_t effectId, uint16_t effectTypeWord,
                 uint16_t sourceCell, uint16_t targetCell) {
    const uint8_t effectType = static_cast<uint8_t>(effectTypeWord);
    // Id 0 would take a free slot and keep it free; ids of the local range
    // would take the renderer's own slots and never be freed.
    if (effectType == 0 || !IsServerEffectId(effectId)) return;
    ActiveEffect* slot = EffectSlotFor(slots, keys, effectId, effectType);
    if (slot == nullptr) return;
    slot->seen = true;
    slot->sourceCell = static_cast<uint8_t>(sourceCell);
    slot->targetCell = static_cast<uint8_t>(targetCell);
}
}  // namespace

void StoreEffects(const WorldUpdateRecord& u, ActiveEffectTable& slots) {
    for (ActiveEffect& slot : slots) slot.seen = false;
    EffectSlotKeys keys = KeysOf(slots);
    for (const CellEffectElement& e : u.cellEffects) {
        if (IsCell(e.cell)) MatchEffect(slots, keys, e.effectId, e.effectType, e.cell, e.cell);
    }
    for (const DirectedEffect& e : u.directedEffects) {
        // A target from or to a cell off the screen is skipped.
        if (IsCell(e.sourceCell) && IsCell(e.targetCell)) {
            MatchEffect(slots, keys, e.effectId, e.effectType, e.sourceCell, e.targetCell);
        }
    }
    for (ActiveEffect& slot : slots) {
        if (!slot.seen && IsServerEffectId(slot.effectId)) slot = ActiveEffect{};
    }
}
