#include "data/calendar.h"
void ResetCalendar() {}
