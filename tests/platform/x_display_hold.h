#pragma once
// Holds one connection to the X display for the life of the test process.
// A virtual X server started without -noreset resets whenever its last client
// leaves, and refuses connections meanwhile: the window library aborts the
// process when it cannot connect, so the test waits (bounded) for the server
// and then keeps it from resetting under the test.
#include <chrono>
#include <cstdlib>
#include <thread>

// Xlib's own header defines macros (None, Bool ...) that clash with the
// client's names, so its one function used here is declared by hand.
struct _XDisplay;
extern "C" _XDisplay* XOpenDisplay(const char* name);

inline bool HoldXDisplay() {
    static _XDisplay* held = [] {
        _XDisplay* display = nullptr;
        if (std::getenv("DISPLAY") == nullptr) return display;
        for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
            display = XOpenDisplay(nullptr);
            if (display == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return display;  // never closed
    }();
    return held != nullptr;
}
