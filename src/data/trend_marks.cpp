/*
 * Maps a trend code to a constant string, never a null pointer.
 */
#include "data/trend_marks.h"

const char* TrendMark(uint8_t code) {
    switch (code) {
        case 1: return "-";
        case 2: return "--";
        case 3: return "+";
        case 4: return "++";
        default: return "";
    }
}
