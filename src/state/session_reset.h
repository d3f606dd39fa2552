#pragma once
// Puts the records of one game session back to their empty state, so that
// the next login starts clean: every record of the session list
// (state/session_records.h), in its order. Main thread only.
void ResetSession();
