#pragma once
// Start-up: clears the spell-effect tables and sets each effect type's frame
// limit.
void InitEffects();
