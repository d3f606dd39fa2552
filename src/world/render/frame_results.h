#pragma once
// What the last frame drawn of the game area found, for the readers outside
// the renderer (the menu bar, the Get actions, the pickup window). Until the
// renderer draws the ground items nothing sets the flag, so it reads false.
// Main thread only.

// A ground item (other than code 8) lay on the player's own cell.
bool IsItemUnderPlayer();
void SetItemUnderPlayer(bool present);
