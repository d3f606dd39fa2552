#pragma once
void InitItemConditionTable();
