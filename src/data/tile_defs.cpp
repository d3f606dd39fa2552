#include "data/tile_defs.h"
void BuildTileDefTable() {}
