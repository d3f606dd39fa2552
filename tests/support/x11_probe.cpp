/*
 * Questions an X server about windows by their ids, over a connection that each call opens for
 * itself, so no state passes from one call to the next. The functions that open the display
 * directly close it again on every path, after freeing what Xlib allocated for them. When no
 * display opens they return at once with an empty title, false, 0 or -1.
 */
#include "support/x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <thread>

#include "support/x11_connection.h"

std::string XWindowTitle(unsigned long window) {
    Display* display = OpenWindowProbeDisplay();
    if (display == nullptr) return {};
    std::string title;
    char* name = nullptr;
    // Xlib allocates the name, so it is copied into the string before it is freed.
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    XCloseDisplay(display);
    return title;
}

// Width and height are written only on success; on false they keep the caller's values.
bool WindowSize(unsigned long window, int& width, int& height) {
    Display* display = OpenWindowProbeDisplay();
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
    WithWindowProbeDisplay([&](Display* display) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        // Format 32 makes the data travel as longs, which is why the atom and the time go into
        // data.l.
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the server delivers the event to the client that created the
        // window.
        XSendEvent(display, window, False, NoEventMask, &event);
    });
}


unsigned long FindWindowOfProgram(const std::string& programName) {
    Display* display = OpenWindowProbeDisplay();
    if (display == nullptr) return 0;
    unsigned long found = 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        // Only direct children of the root are looked at, bottom of the stack first, and the first
        // match ends the search.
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
    Display* display = OpenWindowProbeDisplay();
    if (display == nullptr) return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    // Four 32-bit units are enough to show that there is data. A missing property also returns
    // Success, with no items, hence the second test.
    const bool found = XGetWindowProperty(display, window, icon, 0, 4, False, AnyPropertyType, &type, &format, &items,
                                          &remaining, &data) == Success &&
                       items > 0;
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return found;
}

int FramesShown(unsigned long window, int milliseconds) {
    Display* display = OpenWindowProbeDisplay();
    if (display == nullptr) return -1;
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        XCloseDisplay(display);
        return -1;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    // Waits until the server has handled the damage request, so that reporting is on before the
    // time starts.
    XSync(display, False);
    int frames = 0;
    bool any = false;
    Time last = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Read until the time is up: the count is what the time held, not a wait
    // for something to happen.
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify) continue;
            const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (notice.drawable != window) continue;
            // The gap is measured from the previous report, not from the frame's first: reports at
            // 100, 103 and 106 make one frame, and one at 110 starts the second.
            if (!any || notice.timestamp - last >= 4) ++frames;
            any = true;
            last = notice.timestamp;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XDamageDestroy(display, damage);
    XSync(display, False);
    XCloseDisplay(display);
    return frames;
}
