#pragma once
// Least form of the item names, until the item-name table takes it over.
#include <cstdint>
#include <string>

// The display name of an item id with a count.
std::string ItemName(uint16_t itemId, int32_t count);
