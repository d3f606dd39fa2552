#pragma once
// The one selected special attack of the fighting classes: choosing an attack
// checks its level, class and what it needs at hand (a weapon class, a
// shield, a target, explosive dust), each refusal with its own message;
// choosing the selected attack again clears the selection. A server message
// and the session reset also clear it (GetSelectedSpecialAttack in prompts.h).
// Main thread only.
#include <cstdint>

// True when the selection changed (selected or cleared); false when refused,
// the reason shown and the previous selection kept.
bool SelectSpecialAttack(int32_t attackId);

// True when the player's class is requiredClass, a staff class (above 6), or
// the player is a game master; else says so and gives false.
bool RequireSpecialClass(int32_t requiredClass);
