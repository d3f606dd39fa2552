#pragma once
// Where the player stood when Get last opened the pickup window: the renderer
// closes the window once the player has moved away from it. Main thread only.
#include <cstdint>

// The view origin when PickUpItems last opened the pickup window; the window
// closes once the player has moved away from it.
struct PickupPlace {
    uint16_t row = 0;
    uint16_t col = 0;
};
PickupPlace GetPickupOpenedAt();
void SetPickupOpenedAt(PickupPlace place);
