// Start-up's step that fills the sprite, tile, screen-cell and layout tables
// from the loaded texture sheets.
#pragma once

// Reads the sheet sizes, so it runs after the texture sheets are loaded; also
// sets every screen cell to standing still, facing 0.
void InitGraphicsTables();
