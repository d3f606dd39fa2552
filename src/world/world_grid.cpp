#include "world/world_grid.h"
#include "world/least_tables.h"
bool LoadWorldMap() { return true; }
uint16_t GetWorldTile(int row, int col) { return LeastWorldTile(row, col); }
