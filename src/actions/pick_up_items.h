#pragma once
// The Get and Get All actions of the hotkeys and the menu bar. Main thread only.

// Nothing while the player is a ghost or no item lies under the player.
// getAll takes everything (action 10) and asks for the pile again (16);
// otherwise asks for the pile, opens the pickup window and remembers where
// the player stood. Both cancel a pending prompt.
void PickUpItems(bool getAll);
