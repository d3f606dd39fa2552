// The sixty spells the player can cast: the class each needs and what a cast
// does, either a target mode that waits for the click on the target, or an
// action request sent at once. The spells are the item types of the three
// Magery skills; their names, levels and reagents are in the item types.
#pragma once

#include <cstdint>
#include <span>

enum class SpellKind : uint8_t {
    kTarget,  // value = the target mode the click completes
    kAction,  // value = the action code sent
};

struct SpellRow {
    uint16_t spellId;
    uint8_t classId;  // 1 Cleric, 2 Druid, 6 Wizard
    SpellKind kind;
    int32_t value;
};

std::span<const SpellRow> SpellTable();
// The row of the spell; null for an id that is no spell.
const SpellRow* FindSpell(int32_t spellId);
