/*
 * Fills in sf::Event values by hand, passes them through ConvertSfmlEvent and checks the kind and
 * the fields that belong to it, with no window open. An sf::Event keeps its details in a union, so
 * each step sets the type together with the one member that goes with it. The key constants are
 * compared with SFML's enumeration directly, without a conversion.
 */
#include <gtest/gtest.h>

#include <SFML/Window/Event.hpp>

#include "platform/key_codes.h"
#include "platform/sfml_events.h"

TEST(SfmlEvents, KeyEventsCarryCodeAndModifiers) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    // After the code come alt, control, shift and system. The flags alternate, and the release
    // below has them the other way round, so a mix-up of neighbours or a flag stuck at one value
    // shows.
    event.key = sf::Event::KeyEvent{sf::Keyboard::Numpad7, true, false, true, false};
    WindowEvent out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::KeyPressed);
    EXPECT_EQ(out.key, kKeyNumpad0 + 7);
    EXPECT_TRUE(out.alt);
    EXPECT_FALSE(out.control);
    EXPECT_TRUE(out.shift);
    EXPECT_FALSE(out.system);

    event.type = sf::Event::KeyReleased;
    // A key that SFML has no name for still arrives as an event, with its modifiers.
    event.key = sf::Event::KeyEvent{sf::Keyboard::Unknown, false, true, false, true};
    out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::KeyReleased);
    EXPECT_EQ(out.key, kKeyUnknown);
    EXPECT_TRUE(out.control);
    EXPECT_TRUE(out.system);
}

TEST(SfmlEvents, KeyNumberingIsTheLibrarys) {
    // Both ends of the letters and of the function keys are compared, so a shift within either run
    // shows.
    EXPECT_EQ(kKeyA, sf::Keyboard::A);
    EXPECT_EQ(kKeyZ, sf::Keyboard::Z);
    EXPECT_EQ(kKeyNum0, sf::Keyboard::Num0);
    EXPECT_EQ(kKeyEscape, sf::Keyboard::Escape);
    EXPECT_EQ(kKeyLControl, sf::Keyboard::LControl);
    EXPECT_EQ(kKeyRAlt, sf::Keyboard::RAlt);
    EXPECT_EQ(kKeySpace, sf::Keyboard::Space);
    EXPECT_EQ(kKeyEnter, sf::Keyboard::Enter);
    EXPECT_EQ(kKeyBackspace, sf::Keyboard::Backspace);
    EXPECT_EQ(kKeyTab, sf::Keyboard::Tab);
    EXPECT_EQ(kKeyDelete, sf::Keyboard::Delete);
    EXPECT_EQ(kKeyLeft, sf::Keyboard::Left);
    EXPECT_EQ(kKeyDown, sf::Keyboard::Down);
    EXPECT_EQ(kKeyNumpad9, sf::Keyboard::Numpad9);
    EXPECT_EQ(kKeyF1, sf::Keyboard::F1);
    EXPECT_EQ(kKeyF15, sf::Keyboard::F15);
    EXPECT_EQ(kKeyPause, sf::Keyboard::Pause);
}

TEST(SfmlEvents, MouseTextSizeAndFocusEvents) {
    sf::Event event;
    event.type = sf::Event::MouseButtonPressed;
    // The negative y checks that the sign of a coordinate survives the conversion.
    event.mouseButton = sf::Event::MouseButtonEvent{sf::Mouse::Right, 311, -4};
    WindowEvent out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::MouseButtonPressed);
    EXPECT_EQ(out.button, kMouseRight);
    EXPECT_EQ(out.x, 311);
    EXPECT_EQ(out.y, -4);

    event.type = sf::Event::MouseMoved;
    event.mouseMove = sf::Event::MouseMoveEvent{12, 34};
    out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::MouseMoved);
    EXPECT_EQ(out.x, 12);
    EXPECT_EQ(out.y, 34);

    event.type = sf::Event::MouseWheelScrolled;
    event.mouseWheelScroll = sf::Event::MouseWheelScrollEvent{sf::Mouse::VerticalWheel, -2.0f, 5, 6};
    out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::MouseWheelScrolled);
    EXPECT_EQ(out.wheelDelta, -2.0f);
    // Only the wheel changes and the delta stays at -2, so it is the axis alone that makes this
    // event Other.
    event.mouseWheelScroll.wheel = sf::Mouse::HorizontalWheel;
    EXPECT_EQ(ConvertSfmlEvent(event).kind, WindowEventKind::Other);

    event.type = sf::Event::TextEntered;
    // A code point beyond ASCII, which has to arrive as one number and not as its two UTF-8 bytes.
    event.text.unicode = 0xE9;
    out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::TextEntered);
    EXPECT_EQ(out.codePoint, 0xE9u);

    event.type = sf::Event::Resized;
    event.size = sf::Event::SizeEvent{1024, 600};
    out = ConvertSfmlEvent(event);
    EXPECT_EQ(out.kind, WindowEventKind::Resized);
    EXPECT_EQ(out.width, 1024u);
    EXPECT_EQ(out.height, 600u);

    // These are checked by kind alone. The joystick row stands for SFML events without a
    // counterpart, which become Other.
    const std::pair<sf::Event::EventType, WindowEventKind> plain[] = {
        {sf::Event::Closed, WindowEventKind::Closed},
        {sf::Event::LostFocus, WindowEventKind::FocusLost},
        {sf::Event::GainedFocus, WindowEventKind::FocusGained},
        {sf::Event::MouseEntered, WindowEventKind::MouseEntered},
        {sf::Event::MouseLeft, WindowEventKind::MouseLeft},
        {sf::Event::JoystickConnected, WindowEventKind::Other},
    };
    for (const auto& [type, kind] : plain) {
        // Nothing but the type is set, so the union still holds data from earlier steps and the
        // kind must not depend on it.
        event.type = type;
        EXPECT_EQ(ConvertSfmlEvent(event).kind, kind) << int(type);
    }
}
