/*
 * Maps species numbers to names through one table indexed by species, with separate fallback words
 * for general use and for pets. Both functions treat a null entry like a number outside the table.
 */
#include "data/creature_names.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::array<const char*, 100> kCreatureNames = {
#include "data/creature_names_content.inc"
};
constexpr const char* kUnknownCreature = "Unknown Creature";
constexpr int32_t kPlayerSpecies = 1;
}  // namespace

std::string CreatureName(int32_t species) {
    if (species < 0 || species >= static_cast<int32_t>(kCreatureNames.size())) return kUnknownCreature;
    const char* name = kCreatureNames[static_cast<size_t>(species)];
    return name != nullptr ? name : kUnknownCreature;
}

std::string PetSpeciesName(uint8_t species) {
    // Tested before the lookup, so species 1 gives "Human" whatever its entry holds.
    if (species == kPlayerSpecies) return "Human";
    if (species >= kCreatureNames.size() || kCreatureNames[species] == nullptr) return "Unknown";
    return kCreatureNames[species];
}
