#pragma once
// Window events built by hand, for tests that drive a screen without a real
// window's event queue.
#include <cstdint>

#include "platform/window_event.h"

inline WindowEvent TextEvent(uint32_t codePoint) {
    WindowEvent e;
    e.kind = WindowEventKind::TextEntered;
    e.codePoint = codePoint;
    return e;
}

inline WindowEvent KeyPressEvent(int32_t key) {
    WindowEvent e;
    e.kind = WindowEventKind::KeyPressed;
    e.key = key;
    return e;
}

inline WindowEvent MousePressEvent(int32_t x, int32_t y, int32_t button = kMouseLeft) {
    WindowEvent e;
    e.kind = WindowEventKind::MouseButtonPressed;
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
}

inline WindowEvent ResizeEvent(uint32_t width, uint32_t height) {
    WindowEvent e;
    e.kind = WindowEventKind::Resized;
    e.width = width;
    e.height = height;
    return e;
}

inline WindowEvent MouseReleaseEvent(int32_t x, int32_t y, int32_t button = kMouseLeft) {
    WindowEvent e = MousePressEvent(x, y, button);
    e.kind = WindowEventKind::MouseButtonReleased;
    return e;
}

inline WindowEvent MouseMoveEvent(int32_t x, int32_t y) {
    WindowEvent e;
    e.kind = WindowEventKind::MouseMoved;
    e.x = x;
    e.y = y;
    return e;
}

inline WindowEvent WheelEvent(int32_t x, int32_t y, float delta) {
    WindowEvent e = MouseMoveEvent(x, y);
    e.kind = WindowEventKind::MouseWheelScrolled;
    e.wheelDelta = delta;
    return e;
}

// The main window losing (or getting back) the focus.
inline WindowEvent FocusEvent(bool gained) {
    WindowEvent e;
    e.kind = gained ? WindowEventKind::FocusGained : WindowEventKind::FocusLost;
    return e;
}

// A key press with Control (or System) held, as the window library reports it.
inline WindowEvent ModifiedKeyPressEvent(int32_t key, bool control, bool system = false) {
    WindowEvent e = KeyPressEvent(key);
    e.control = control;
    e.system = system;
    return e;
}
