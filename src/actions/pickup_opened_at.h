#pragma once
// Where the player stood (the view origin) when the Get action opened the
// pickup window; the renderer closes the window once the player has moved.
// Until the Get action exists nothing sets it, and it stays at (0, 0).
#include <cstdint>

struct PickupOpenedAt {
    uint16_t row = 0;
    uint16_t col = 0;
};
PickupOpenedAt& GetPickupOpenedAt();
