#pragma once
// A virtual X server of the test process's own, for the tests that run the
// built client: on the shared display of a parallel test run, windows of
// other tests open at the same centred place and cover the client's, so what
// a test reads back or sends could reach the wrong window. The first call
// starts the server and points DISPLAY at it, for this process and the
// programs it starts; the server ends with the process.

// False when no server could be started (DISPLAY is then left as it was).
bool UsePrivateXDisplay();
