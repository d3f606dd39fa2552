#pragma once
// The only reader of the window library's event union.
#include "platform/window_event.h"

namespace sf {
class Event;
class Window;
}  // namespace sf

WindowEvent ConvertSfmlEvent(const sf::Event& event);

// Takes the next pending event of the window's queue; false when none is left.
// The library's old duplicate of the vertical wheel event is skipped, so one
// turn of the wheel gives one wheel event.
bool PollWindowEvent(sf::Window& window, WindowEvent& out);
