#pragma once
#include <cstdint>
void nw_SendAction(uint8_t code, bool forced);
void nw_SendTimeSync();
void nw_SendEquip(uint8_t equipmentSlot, uint8_t packRow);
