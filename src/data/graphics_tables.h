#pragma once
// Fills the tile, screen-cell and layout tables; reads the sheet sizes, so it
// runs after the texture sheets are loaded.
void InitGraphicsTables();
