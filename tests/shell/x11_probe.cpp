/*
 * Asks the X server about a window, or sends it a message, over a connection opened for each call
 * and closed before it returns, so nothing is shared with the program under test. Without a
 * display the title is empty, the size is reported as false and the close request does nothing.
 */
#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>


std::string WindowTitle(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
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
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XWindowAttributes attributes;
    const bool ok = XGetWindowAttributes(display, window, &attributes) != 0;
    // On failure the caller's width and height keep their old values.
    if (ok) {
        width = attributes.width;
        height = attributes.height;
    }
    XCloseDisplay(display);
    return ok;
}

void SendCloseRequest(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
}

