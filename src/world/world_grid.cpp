#include "world/world_grid.h"
bool LoadWorldMap() { return true; }
uint16_t GetWorldTile(int, int) { return 0; }
