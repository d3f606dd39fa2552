#pragma once
// The one event record the client's screens see. The window library's own
// event type is read only by platform/sfml_events.cpp, so a change of library
// version stays in one file.
#include <cstdint>

enum class WindowEventKind : uint8_t {
    None,
    Closed,
    Resized,
    FocusLost,
    FocusGained,
    TextEntered,
    KeyPressed,
    KeyReleased,
    MouseWheelScrolled,
    MouseButtonPressed,
    MouseButtonReleased,
    MouseMoved,
    MouseEntered,
    MouseLeft,
    Other,
};

// Mouse buttons by the window library's numbering.
inline constexpr int32_t kMouseLeft = 0;
inline constexpr int32_t kMouseRight = 1;
inline constexpr int32_t kMouseMiddle = 2;

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::None;
    // Key events: the key code (platform/key_codes.h; -1 unknown) and the
    // modifiers held with it.
    int32_t key = -1;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool system = false;
    // Text events: the Unicode code point typed.
    uint32_t codePoint = 0;
    // Mouse button events: the button (kMouseLeft ...).
    int32_t button = -1;
    // Mouse events: the pointer position in window pixels.
    int32_t x = 0;
    int32_t y = 0;
    // Wheel events: the scroll amount (positive away from the user).
    float wheelDelta = 0;
    // Resize events: the new size of the window in pixels.
    uint32_t width = 0;
    uint32_t height = 0;
};
