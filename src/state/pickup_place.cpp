/*
 * Stores one position by value; later changes need the setter.
 */
#include "state/pickup_place.h"

namespace {
PickupPlace g_openedAt;
}  // namespace

PickupPlace GetPickupOpenedAt() { return g_openedAt; }
void SetPickupOpenedAt(PickupPlace place) { g_openedAt = place; }
