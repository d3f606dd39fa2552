#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

uint8_t Channel(unsigned long pixel, unsigned long mask) {
    const unsigned long value = (pixel & mask) >> MaskShift(mask);
    const unsigned long max = mask >> MaskShift(mask);
    return static_cast<uint8_t>(max == 0 ? 0 : value * 255 / max);
}
}  // namespace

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
    if (ok) {
        width = attributes.width;
        height = attributes.height;
    }
    XCloseDisplay(display);
    return ok;
}

bool CaptureWindow(unsigned long window, Capture& out) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.visual->c_class != TrueColor) {
        XCloseDisplay(display);
        return false;
    }
    // Only the part on the screen can be read.
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    if (std::getenv("DREVIN_PROBE_DEBUG")) std::fprintf(stderr, "window at %d,%d screen %dx%d\n", x, y, WidthOfScreen(attributes.screen), HeightOfScreen(attributes.screen));
    const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - std::max(x, 0));
    const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - std::max(y, 0));
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        XCloseDisplay(display);
        return false;
    }
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<size_t>(width * height), CapturedPixel{});
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const unsigned long pixel = XGetPixel(image, col, row);
            out.pixels[static_cast<size_t>(row * width + col)] =
                CapturedPixel{Channel(pixel, attributes.visual->red_mask), Channel(pixel, attributes.visual->green_mask),
                              Channel(pixel, attributes.visual->blue_mask)};
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    return true;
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
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
}
