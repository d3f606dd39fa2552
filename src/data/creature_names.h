#pragma once
// Names of the creature species a screen cell can show.
#include <cstdint>
#include <string>

// The species' name; "Unknown Creature" for every species without one (the
// player species 1, negative values and anything above 99 among them).
std::string CreatureName(int32_t species);
// The species of a pet as the pets window names it: the species' name, also
// "Human" for species 1, and "Unknown" for every species without one.
std::string PetSpeciesName(uint8_t species);
