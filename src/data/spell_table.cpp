#include "data/spell_table.h"

#include <array>

namespace {
constexpr uint8_t kCleric = 1;
constexpr uint8_t kDruid = 2;
constexpr uint8_t kWizard = 6;
constexpr SpellKind kT = SpellKind::kTarget;
constexpr SpellKind kA = SpellKind::kAction;

constexpr auto kSpells = std::to_array<SpellRow>({
    {276, kWizard, kA, 71},    // Poison Field
    {277, kWizard, kA, 70},    // Paralyze Field
    {312, kCleric, kT, 253},   // Lesser Heal
    {313, kCleric, kT, 247},   // Lesser Detoxify
    {314, kWizard, kA, 33},    // Magic Disarm
    {315, kDruid, kA, 31},     // Heal Pet
    {316, kDruid, kA, 42},     // Reveal
    {317, kDruid, kA, 29},     // Create Food
    {318, kDruid, kT, 243},    // Night Vision
    {319, kWizard, kT, 231},   // Clumsy
    {320, kWizard, kT, 235},   // Simple Mind
    {321, kWizard, kT, 233},   // Weaken
    {322, kCleric, kT, 232},   // Agility
    {323, kCleric, kT, 236},   // Elevate Mind
    {324, kWizard, kA, 32},    // Magic Trap
    {325, kCleric, kT, 234},   // Strength
    {326, kDruid, kA, 30},     // Summon Pet
    {327, kDruid, kT, 244},    // Invisibility
    {328, kCleric, kT, 249},   // Greater Heal
    {329, kCleric, kT, 246},   // Greater Detoxify
    {330, kWizard, kT, 248},   // Poison
    {331, kWizard, kT, 254},   // Lightning Bolt
    {332, kCleric, kT, 239},   // Reflective Armor
    {333, kCleric, kT, 237},   // Magic Reflection
    {334, kWizard, kT, 240},   // Drain Mana
    {335, kWizard, kT, 252},   // Fire Field
    {336, kDruid, kT, 241},    // Teleport
    {337, kWizard, kT, 238},   // Disorient
    {338, kWizard, kT, 242},   // Paralyze
    {339, kWizard, kT, 245},   // Explosion
    {340, kDruid, kA, 39},     // Summon Creature
    {367, kCleric, kT, 230},   // Full Detoxify
    {368, kCleric, kT, 229},   // Full Heal
    {369, kCleric, kT, 228},   // Resurrect
    {370, kCleric, kA, 59},    // Turn Undead
    {374, kDruid, kA, 74},     // Provocation
    {375, kDruid, kA, 75},     // Calm
    {435, kCleric, kT, 214},   // Remove Curse
    {740, kDruid, kA, 76},     // Greater Summon Creature
    {1000, kWizard, kT, 265},  // Fireball
    {1001, kWizard, kT, 266},  // Magic Arrow
    {1002, kWizard, kT, 267},  // FX Test 1
    {1003, kWizard, kT, 268},  // FX Test 3
    {1004, kWizard, kT, 269},  // Blaze
    {1005, kWizard, kT, 270},  // FX Test 5
    {1006, kCleric, kA, 127},  // Mass Heal
    {1007, kWizard, kA, 128},  // Disorient Field
    {1008, kDruid, kT, 271},   // Evasion
    {1019, kDruid, kA, 135},   // Lesser Shapeshift
    {1020, kDruid, kA, 156},   // Shapeshift
    {1021, kDruid, kA, 157},   // Greater Shapeshift
    {1022, kDruid, kA, 136},   // Shapeshift: All
    {1023, kDruid, kA, 137},   // Shapeshift: Dragon
    {1024, kDruid, kA, 159},   // Summon Spirit Animal
    {1026, kDruid, kT, 280},   // Pacify
    {1027, kCleric, kT, 279},  // Smite
    {1028, kCleric, kT, 281},  // Holy Arrow
    {1029, kCleric, kT, 282},  // Radiance
    {1030, kCleric, kT, 283},  // Purifying Flames
    {1501, kWizard, kA, 139},  // Chaos Field
});
}  // namespace

std::span<const SpellRow> SpellTable() { return kSpells; }

const SpellRow* FindSpell(int32_t spellId) {
    for (const SpellRow& row : kSpells)
        if (row.spellId == spellId) return &row;
    return nullptr;
}
