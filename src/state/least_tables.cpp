/*
 * Hands out one shared record of tracking marks, built on the first call.
 */
#include "state/least_tables.h"

TrackingMarks& GetTrackingMarks() {
    static TrackingMarks marks;
    return marks;
}
