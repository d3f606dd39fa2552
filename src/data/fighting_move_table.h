// The special attacks of the fighting classes: the class each needs and what
// else must hold before it can be selected, in the order the checks run.
// Their names, skills and levels are in the item types (category 53).
#pragma once

#include <array>
#include <cstdint>
#include <span>

enum class SpecialRequirement : uint8_t {
    kNone,
    kTarget,         // an attack target is chosen
    kDagger,         // weapon class 3 worn
    kBow,            // weapon class 5 worn
    kBowOrPole,      // weapon class 5 or 4 worn
    kPole,           // weapon class 4 worn
    kMelee,          // weapon class 1, 4 or 2 worn
    kWeaponHand,     // anything in the weapon hand
    kShield,         // an item of category 16 worn
    kExplosiveDust,  // item 590 in the pack
};

struct SpecialAttackRow {
    uint16_t attackId;
    uint8_t classId;  // 3 Fighter, 4 Ranger, 5 Rogue
    std::array<SpecialRequirement, 2> requirements;
};

std::span<const SpecialAttackRow> SpecialAttackTable();
// The row of the attack; null for an id without one (such as Swift
// Strides), which needs no class and nothing else.
const SpecialAttackRow* FindSpecialAttack(int32_t attackId);
