#pragma once
// Fills the 2600 tile definitions; called by InitGraphicsTables.
void BuildTileDefTable();
