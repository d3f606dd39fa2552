#pragma once
// Holds one connection to the X display for the life of the test process.
// A virtual X server started without -noreset resets whenever its last client
// leaves, and refuses connections meanwhile: the window library aborts the
// process when it cannot connect, so the test waits (bounded) for the server
// and then keeps it from resetting under the test.
#include <cstdlib>

#include "support/wait_until.h"

// Xlib's own header defines macros (None, Bool ...) that clash with the
// client's names, so its one function used here is declared by hand.
struct _XDisplay;
extern "C" _XDisplay* XOpenDisplay(const char* name);

inline bool HoldXDisplay() {
    static _XDisplay* held = [] {
        _XDisplay* display = nullptr;
        if (std::getenv("DISPLAY") == nullptr) return display;
        WaitUntil([&] { return (display = XOpenDisplay(nullptr)) != nullptr; }, 2000);
        return display;  // never closed
    }();
    return held != nullptr;
}
