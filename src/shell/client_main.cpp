#include "shell/client_main.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "shell/frame_loop.h"
#include "shell/quit_signals.h"
#include "shell/startup.h"

int RunClient() {
    // First, so that a signal during the start-up too ends the client with
    // its shutdown, in its first frame.
    StartQuitSignals();
    if (!InitClient()) return EXIT_FAILURE;
    // A window that could not be opened is a failure, not a normal end.
    const bool opened = RunMainWindow();
    StopQuitSignals();
    return opened ? EXIT_SUCCESS : EXIT_FAILURE;
}

void QuickExit(int status) {
    // A quick exit flushes no stream of its own.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::quick_exit(status);
}
