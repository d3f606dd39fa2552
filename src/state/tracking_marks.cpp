/*
 * Holds the single tracking result, created empty on the first call and shared by all callers.
 */
#include "state/tracking_marks.h"

TrackingMarks& GetTrackingMarks() {
    static TrackingMarks marks;
    return marks;
}
