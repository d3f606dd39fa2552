#include "actions/item_use.h"
void FreeHands(bool) {}
void UseInventoryItem(int) {}
