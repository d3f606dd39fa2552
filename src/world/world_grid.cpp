#include "world/world_grid.h"

// Zero-initialised static storage: 18,000,000 bytes for the whole process.
uint16_t WorldGrid[kWorldCellCount];
