/*
 * Builds X events by hand and sends them straight to a window, and reads a window's pixels back.
 * Each public call opens a connection of its own and closes it at the end, so nothing but the
 * event clock carries over between calls. Sent events do not change the server's own record of
 * held keys and buttons, so each event must state in its fields what is held.
 */
#include "support/x11_input.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <vector>

#include "support/x11_connection.h"

namespace {
// Events carry a time that grows, so the window library never takes a
// release and the next press for one held key.
Time NextTime() {
    // Shared by keys, buttons and motion and kept across connections: the first event carries
    // 1010, the next 1020, and so on.
    static Time time = 1000;
    time += 10;
    return time;
}

void SendKeyEvent(Display* display, Window window, unsigned keycode, unsigned state, bool press) {
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.type = press ? KeyPress : KeyRelease;
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = NextTime();
    key.x = key.y = key.x_root = key.y_root = 1;
    key.state = state;
    key.keycode = keycode;
    key.same_screen = True;
    // The event goes to the named window whether or not it has the keyboard focus.
    XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, &event);
}

void SendKeysym(Display* display, Window window, KeySym keysym) {
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    // No key of the current keyboard layout gives this keysym, so nothing is sent.
    if (keycode == 0) return;
    // Shift when the keysym is the key's second, shifted symbol.
    const bool shifted = XkbKeycodeToKeysym(display, keycode, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(display, keycode, 0, 1) == keysym;
    const unsigned state = shifted ? ShiftMask : 0;
    // On a common layout "A" is the second symbol of the key whose first is "a", so both events
    // carry ShiftMask; "a" itself carries 0. No event is sent for the Shift key.
    SendKeyEvent(display, window, keycode, state, true);
    SendKeyEvent(display, window, keycode, state, false);
}

void SendButtonEvent(Display* display, Window window, int x, int y, bool press, unsigned int which = Button1) {
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    button.type = press ? ButtonPress : ButtonRelease;
    button.display = display;
    button.window = window;
    button.root = DefaultRootWindow(display);
    button.subwindow = None;
    button.time = NextTime();
    button.x = x;
    button.y = y;
    button.x_root = x;
    button.y_root = y;
    // X reports the state as it was just before the event, so a press shows no button held and a
    // release still shows its own.
    button.state = press ? 0 : (which == Button3 ? Button3Mask : Button1Mask);
    button.button = which;
    button.same_screen = True;
    XSendEvent(display, window, True, press ? ButtonPressMask : ButtonReleaseMask, &event);
}

void SendMotionEvent(Display* display, Window window, int x, int y) {
    XEvent event{};
    XMotionEvent& motion = event.xmotion;
    motion.type = MotionNotify;
    motion.display = display;
    motion.window = window;
    motion.root = DefaultRootWindow(display);
    motion.subwindow = None;
    motion.time = NextTime();
    motion.x = x;
    motion.y = y;
    motion.x_root = x;
    motion.y_root = y;
    // Marks the left button as held, so the move reads as part of a drag.
    motion.state = Button1Mask;
    motion.same_screen = True;
    XSendEvent(display, window, True, PointerMotionMask | Button1MotionMask, &event);
}
}  // namespace

// A drag made of this, SendDragMove and SendRelease spans separate connections; the sync at the
// end of each keeps the events in the order of the calls.
void SendPress(unsigned long window, int x, int y) {
    WithWindowProbeDisplay([&](Display* display) { SendButtonEvent(display, window, x, y, true); });
}

void SendDragMove(unsigned long window, int x, int y) {
    WithWindowProbeDisplay([&](Display* display) { SendMotionEvent(display, window, x, y); });
}

void SendRelease(unsigned long window, int x, int y) {
    WithWindowProbeDisplay([&](Display* display) { SendButtonEvent(display, window, x, y, false); });
}

void SendKey(unsigned long window, unsigned long keysym) {
    WithWindowProbeDisplay([&](Display* display) { SendKeysym(display, window, keysym); });
}

void SendKeyDown(unsigned long window, unsigned long keysym) {
    WithWindowProbeDisplay([&](Display* display) {
        // A keycode of 0 means the layout has no such key, and then nothing is sent. The state
        // stays 0, so a shifted symbol's key goes down without Shift.
        if (const KeyCode keycode = XKeysymToKeycode(display, keysym)) SendKeyEvent(display, window, keycode, 0, true);
    });
}

void SendKeyUp(unsigned long window, unsigned long keysym) {
    WithWindowProbeDisplay([&](Display* display) {
        if (const KeyCode keycode = XKeysymToKeycode(display, keysym)) SendKeyEvent(display, window, keycode, 0, false);
    });
}

void SendKeyWithControl(unsigned long window, unsigned long keysym) {
    WithWindowProbeDisplay([&](Display* display) {
        const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
        const KeyCode keycode = XKeysymToKeycode(display, keysym);
        // Both keys are looked up before anything is sent, so Control is not left down for want of
        // the other key.
        if (control == 0 || keycode == 0) return;
        // Control's own press carries no modifier, as Control was not yet down; its release below
        // still carries ControlMask for the same reason.
        SendKeyEvent(display, window, control, 0, true);
        SendKeyEvent(display, window, keycode, ControlMask, true);
        SendKeyEvent(display, window, keycode, ControlMask, false);
        SendKeyEvent(display, window, control, ControlMask, false);
    });
}

// Characters outside 32 to 126 are skipped, line breaks, tabs and the bytes of non-ASCII UTF-8
// letters among them.
void SendText(unsigned long window, const std::string& text) {
    WithWindowProbeDisplay([&](Display* display) {
        // Printable ASCII keysyms are the characters' own codes.
        for (unsigned char c : text)
            if (c >= 32 && c <= 126) SendKeysym(display, window, c == ' ' ? XK_space : KeySym(c));
    });
}

void SendClick(unsigned long window, int x, int y) {
    // Press and release share one connection, which keeps them in order.
    WithWindowProbeDisplay([&](Display* display) {
        SendButtonEvent(display, window, x, y, true);
        SendButtonEvent(display, window, x, y, false);
    });
}

void SendRightClick(unsigned long window, int x, int y) {
    WithWindowProbeDisplay([&](Display* display) {
        SendButtonEvent(display, window, x, y, true, Button3);
        SendButtonEvent(display, window, x, y, false, Button3);
    });
}

sf::Image CaptureWindow(unsigned long window) {
    sf::Image picture;
    Display* display = OpenWindowProbeDisplay();
    if (display == nullptr) return picture;
    // The picture comes from the screen, where a covering window would spoil it. The sync makes
    // sure the server has handled the raise before the picture is asked for.
    XRaiseWindow(display, window);
    XSync(display, False);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width > 0 && attributes.height > 0) {
        // Gives null when the server refuses, for instance because the window has gone or lies
        // partly off the screen; the picture then stays empty.
        XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        if (image != nullptr) {
            picture.create(unsigned(attributes.width), unsigned(attributes.height));
            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x) {
                    // The shifts fit a pixel with red in bits 16 to 23, green in 8 to 15 and blue
                    // in 0 to 7: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
                    const unsigned long pixel = XGetPixel(image, x, y);
                    picture.setPixel(unsigned(x), unsigned(y),
                                     sf::Color(uint8_t((pixel & image->red_mask) >> 16),
                                               uint8_t((pixel & image->green_mask) >> 8),
                                               uint8_t(pixel & image->blue_mask)));
                }
            // Frees the pixel data along with the image structure.
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return picture;
}

std::vector<sf::Color> CaptureArea(unsigned long window, int x, int y, int width, int height) {
    const sf::Image image = CaptureWindow(window);
    std::vector<sf::Color> pixels;
    // A window 100 wide cannot give an area 20 wide at x 90, which needs 110. A failed capture has
    // size 0 by 0, so an area of positive size ends here too.
    if (x < 0 || y < 0 || image.getSize().x < unsigned(x + width) || image.getSize().y < unsigned(y + height))
        return pixels;
    // The pixel at (column, row) lands at index (row - y) * width + (column - x).
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            pixels.push_back(image.getPixel(unsigned(column), unsigned(row)));
    return pixels;
}
