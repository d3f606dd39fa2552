#include "platform/window_min_size.h"

// Xlib defines macros (None, Bool, Status ...) that clash with our own names:
// it is included here only.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// A connection of our own: the window library keeps its display to itself.
// The hints are a property of the window on the server, so they outlive it.
Display* OpenDisplay() { return XOpenDisplay(nullptr); }
}  // namespace

bool SetNativeMinimumSize(unsigned long handle, uint32_t width, uint32_t height) {
    Display* display = OpenDisplay();
    if (display == nullptr) return false;
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    // Keep whatever hints the window library set (position flags and the like).
    if (XGetWMNormalHints(display, handle, hints, &supplied) == 0) hints->flags = 0;
    hints->flags |= PMinSize;
    hints->min_width = static_cast<int>(width);
    hints->min_height = static_cast<int>(height);
    XSetWMNormalHints(display, handle, hints);
    XSync(display, False);
    XFree(hints);
    XCloseDisplay(display);
    return true;
}

bool GetNativeMinimumSize(unsigned long handle, uint32_t& width, uint32_t& height) {
    Display* display = OpenDisplay();
    if (display == nullptr) return false;
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    bool found = XGetWMNormalHints(display, handle, hints, &supplied) != 0 && (hints->flags & PMinSize) != 0;
    if (found) {
        width = static_cast<uint32_t>(hints->min_width);
        height = static_cast<uint32_t>(hints->min_height);
    }
    XFree(hints);
    XCloseDisplay(display);
    return found;
}
