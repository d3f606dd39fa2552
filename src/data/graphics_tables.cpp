#include "data/graphics_tables.h"
void InitGraphicsTables() {}
