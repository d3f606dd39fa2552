#include "support/x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// Windows of other tests come and go while this one looks at the screen: a
// request about a window that has just gone is no failure here (Xlib's own
// handler would end the process).
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Display* OpenProbeDisplay() {
    XSetErrorHandler(IgnoreXError);
    return XOpenDisplay(nullptr);
}
}  // namespace


std::string WindowTitle(unsigned long window) {
    Display* display = OpenProbeDisplay();
    if (display == nullptr) return {};
    std::string title;
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    XCloseDisplay(display);
    return title;
}

bool WindowSize(unsigned long window, int& width, int& height) {
    Display* display = OpenProbeDisplay();
    if (display == nullptr) return false;
    XWindowAttributes attributes;
    const bool ok = XGetWindowAttributes(display, window, &attributes) != 0;
    if (ok) {
        width = attributes.width;
        height = attributes.height;
    }
    XCloseDisplay(display);
    return ok;
}

void SendCloseRequest(unsigned long window) {
    Display* display = OpenProbeDisplay();
    if (display == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
}


unsigned long FindWindowOfProgram(const std::string& programName) {
    Display* display = OpenProbeDisplay();
    if (display == nullptr) return 0;
    unsigned long found = 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            XClassHint hint{};
            if (XGetClassHint(display, children[i], &hint) == 0) continue;
            if (hint.res_name != nullptr && programName == hint.res_name) found = children[i];
            if (hint.res_name != nullptr) XFree(hint.res_name);
            if (hint.res_class != nullptr) XFree(hint.res_class);
        }
        if (children != nullptr) XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

bool WindowHasIcon(unsigned long window) {
    Display* display = OpenProbeDisplay();
    if (display == nullptr) return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    const bool found = XGetWindowProperty(display, window, icon, 0, 4, False, AnyPropertyType, &type, &format, &items,
                                          &remaining, &data) == Success &&
                       items > 0;
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return found;
}
