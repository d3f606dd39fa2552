// The effects of a world update matched into the 25 effect slots: an effect
// keeps the slot that already shows it (the same id and type), a new one
// takes the first free slot, and a server effect the update no longer
// carries frees its slot. The renderer's own effects (ids from 60000 up)
// keep theirs.
#pragma once

#include "net/world_update_record.h"
#include "state/game_state.h"

void StoreEffects(const WorldUpdateRecord& update, ActiveEffectTable& slots);
