// Plain proleptic-Gregorian date arithmetic on days since 1970-01-01.
#pragma once

#include <cstdint>

struct CivilDate {
    int64_t year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

int64_t DaysFromCivil(int64_t year, int month, int day);
CivilDate CivilFromDays(int64_t days);
