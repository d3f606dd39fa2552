/*
 * Calls each reset in list order, without a null check.
 */
#include "state/session_reset.h"

#include "state/session_records.h"

void ResetSession() {
    for (const SessionRecord& record : GetSessionRecords()) record.reset();
}
