#pragma once
// The short connection to the X server that each look at, or input into,
// another process's window opens for itself. Windows of other tests come and
// go meanwhile: a request about a window that has just gone is no failure
// here (Xlib's own error handler would end the process).
#include <X11/Xlib.h>

// nullptr when the display cannot be opened.
inline Display* OpenWindowProbeDisplay() {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return XOpenDisplay(nullptr);
}

// Runs use on such a connection, then waits until the server has handled
// what it sent and closes it; does nothing when the display cannot be opened.
template <typename Use>
void WithWindowProbeDisplay(Use use) {
    Display* display = OpenWindowProbeDisplay();
    if (display == nullptr) return;
    use(display);
    XSync(display, False);
    XCloseDisplay(display);
}
