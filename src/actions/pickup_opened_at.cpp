/*
 * Keeps one shared place, handed out by reference for reading and writing.
 */
#include "actions/pickup_opened_at.h"

PickupOpenedAt& GetPickupOpenedAt() {
    static PickupOpenedAt place;
    return place;
}
