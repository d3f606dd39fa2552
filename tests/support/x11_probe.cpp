#include "support/x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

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

namespace {
// The redirection of a window's contents lasts as long as the connection
// that asked for it: this one stays open for the test process.
Display* LastingDisplay() {
    static Display* display = OpenProbeDisplay();  // never closed
    return display;
}
}  // namespace

void KeepWindowContents(unsigned long window) {
    Display* display = LastingDisplay();
    if (display == nullptr) return;
    int eventBase = 0, errorBase = 0;
    if (!XCompositeQueryExtension(display, &eventBase, &errorBase)) return;
    XCompositeRedirectWindow(display, window, CompositeRedirectAutomatic);
    XSync(display, False);
}

bool ReadWindowPixel(unsigned long window, int x, int y, uint8_t& red, uint8_t& green, uint8_t& blue) {
    Display* display = LastingDisplay();
    if (display == nullptr) return false;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    auto channel = [&](unsigned long mask) {
        if (mask == 0) return uint8_t(0);
        int shift = 0;
        while (((mask >> shift) & 1) == 0) ++shift;
        return static_cast<uint8_t>((pixel & mask) >> shift);
    };
    red = channel(image->red_mask);
    green = channel(image->green_mask);
    blue = channel(image->blue_mask);
    XDestroyImage(image);
    return true;
}

namespace {
void SendToWindow(Display* display, unsigned long window, XEvent& event, long mask) {
    XSendEvent(display, window, True, mask, &event);
}
}  // namespace

void SendKeyToWindow(unsigned long window, const std::string& keyName) {
    Display* display = LastingDisplay();
    if (display == nullptr) return;
    const KeySym symbol = XStringToKeysym(keyName.c_str());
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, symbol);
    key.type = KeyPress;
    SendToWindow(display, window, event, KeyPressMask);
    key.type = KeyRelease;
    SendToWindow(display, window, event, KeyReleaseMask);
    XSync(display, False);
}

void SendTextToWindow(unsigned long window, const std::string& text) {
    for (char c : text) SendKeyToWindow(window, std::string(1, c));
}

void SendClickToWindow(unsigned long window, int x, int y) {
    Display* display = LastingDisplay();
    if (display == nullptr) return;
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    button.display = display;
    button.window = window;
    button.root = DefaultRootWindow(display);
    button.time = CurrentTime;
    button.same_screen = True;
    button.x = x;
    button.y = y;
    button.button = Button1;
    button.type = ButtonPress;
    SendToWindow(display, window, event, ButtonPressMask);
    button.type = ButtonRelease;
    button.state = Button1Mask;
    SendToWindow(display, window, event, ButtonReleaseMask);
    XSync(display, False);
}
