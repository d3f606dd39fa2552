#include "data/item_conditions.h"
void InitItemConditionTable() {}
