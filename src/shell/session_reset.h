#pragma once
// Empties the session's lists and records; main thread only.
void ResetSession();
