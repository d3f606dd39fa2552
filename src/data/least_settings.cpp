/*
 * Makes an item's display text from its id alone, ignoring the count.
 */
#include "data/least_settings.h"

std::string ItemName(uint16_t itemId, int32_t) {
    if (itemId == 0) return "zzzzzzzzzz";
    return std::to_string(itemId) + " Unidentified item";
}
