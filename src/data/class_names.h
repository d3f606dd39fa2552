#pragma once
// The names of the player classes, as the statistics window shows them.
#include <cstdint>

// The class the class tables read for an id: ids above 10 less 10, so 11 to
// 20 count as 1 to 10.
uint8_t ReducedClassId(uint8_t classId);

// By the reduced id: 1 "Cleric", 2 "Druid", 3 "Fighter", 4 "Ranger", 5 "Rogue",
// 6 "Wizard", 8 "Counselor", 9 "Game Master", 10 "Developer"; every other
// byte (0, 7, 21 and above) "N/A".
const char* ClassName(uint8_t classId);
