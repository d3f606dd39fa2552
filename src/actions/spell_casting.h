#pragma once
// The gate of every spell: a worn ring that grants it, the class, free
// hands, armour, the level and the reagents, tested in that order; the first
// that fails tells the player why. Main thread only.
#include <cstdint>

// True when the spell may be cast; on false the reason has been shown.
// requiredClass is the spell's class (1 Cleric, 2 Druid, 6 Wizard).
bool CheckSpellCast(int32_t spellId, uint8_t requiredClass, bool checkReagents, bool wearingArmour,
                    bool wearingMetalArmour);

// Whether equipment slots 1 to 12 hold armour (categories 16 and 17), or
// metal armour (category 16, which takes in the shields), when metalOnly.
bool IsWearingArmour(bool metalOnly);
