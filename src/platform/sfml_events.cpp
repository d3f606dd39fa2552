/*
 * Turns the window library's events into WindowEvent values, reading just the union member that
 * belongs to the event's type, since the others hold nothing valid. PollWindowEvent takes events
 * off the queue until one is worth passing on and has ConvertSfmlEvent fill it in. Fields that a
 * kind does not use stay as a new WindowEvent has them.
 */
#include "platform/sfml_events.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

namespace {
WindowEvent KeyEvent(WindowEventKind kind, const sf::Event::KeyEvent& key) {
    WindowEvent out;
    out.kind = kind;
    // The number is SFML's own key code, so a key SFML does not know arrives as -1.
    out.key = static_cast<int32_t>(key.code);
    out.control = key.control;
    out.shift = key.shift;
    out.alt = key.alt;
    out.system = key.system;
    return out;
}

WindowEvent ButtonEvent(WindowEventKind kind, const sf::Event::MouseButtonEvent& button) {
    WindowEvent out;
    out.kind = kind;
    // SFML's numbering again: 0 is the left button, 1 the right.
    out.button = static_cast<int32_t>(button.button);
    out.x = button.x;
    out.y = button.y;
    return out;
}
}  // namespace

WindowEvent ConvertSfmlEvent(const sf::Event& event) {
    WindowEvent out;
    switch (event.type) {
        case sf::Event::Closed:
            out.kind = WindowEventKind::Closed;
            break;
        case sf::Event::Resized:
            out.kind = WindowEventKind::Resized;
            out.width = event.size.width;
            out.height = event.size.height;
            break;
        case sf::Event::LostFocus:
            out.kind = WindowEventKind::FocusLost;
            break;
        case sf::Event::GainedFocus:
            out.kind = WindowEventKind::FocusGained;
            break;
        case sf::Event::TextEntered:
            out.kind = WindowEventKind::TextEntered;
            out.codePoint = event.text.unicode;
            break;
        case sf::Event::KeyPressed:
            return KeyEvent(WindowEventKind::KeyPressed, event.key);
        case sf::Event::KeyReleased:
            return KeyEvent(WindowEventKind::KeyReleased, event.key);
        case sf::Event::MouseWheelScrolled:
            // A sideways wheel becomes Other but still carries its delta and position, so readers
            // must test the kind before using the delta.
            out.kind = event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel ? WindowEventKind::MouseWheelScrolled
                                                                                 : WindowEventKind::Other;
            out.wheelDelta = event.mouseWheelScroll.delta;
            out.x = event.mouseWheelScroll.x;
            out.y = event.mouseWheelScroll.y;
            break;
        case sf::Event::MouseButtonPressed:
            return ButtonEvent(WindowEventKind::MouseButtonPressed, event.mouseButton);
        case sf::Event::MouseButtonReleased:
            return ButtonEvent(WindowEventKind::MouseButtonReleased, event.mouseButton);
        case sf::Event::MouseMoved:
            out.kind = WindowEventKind::MouseMoved;
            out.x = event.mouseMove.x;
            out.y = event.mouseMove.y;
            break;
        case sf::Event::MouseEntered:
            out.kind = WindowEventKind::MouseEntered;
            break;
        case sf::Event::MouseLeft:
            out.kind = WindowEventKind::MouseLeft;
            break;
        // Joystick, touch and sensor events end here, as does the old wheel event when a caller
        // converts it directly.
        default:
            out.kind = WindowEventKind::Other;
            break;
    }
    return out;
}

bool PollWindowEvent(sf::Window& window, WindowEvent& out) {
    sf::Event event;
    while (window.pollEvent(event)) {
        // Goes on to the next event instead of returning false, which the caller would take for an
        // empty queue.
        if (event.type == sf::Event::MouseWheelMoved) continue;
        out = ConvertSfmlEvent(event);
        return true;
    }
    return false;
}
