#pragma once
// Start-up, then the main window; the process's exit status.
int RunClient();
// Ends the process at once with the status: the shutdown list has saved and
// released what matters, and no global object is destroyed.
[[noreturn]] void QuickExit(int status);
