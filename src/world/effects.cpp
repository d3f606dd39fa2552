#include "world/effects.h"
// The effect slots and their frame limits come with the effect animation
// module; until then no effect is ever running, so there is nothing to clear.
void InitEffects() {}
