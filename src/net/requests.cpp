#include "net/requests.h"
void nw_SendAction(uint8_t, bool) {}
void nw_SendTimeSync() {}
void nw_SendEquip(uint8_t, uint8_t) {}
