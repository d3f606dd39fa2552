#pragma once
// What the game screen shows that changes with time alone, without an event
// or a server message: the game area and the chat line's caret (the world
// view's own update), the menu bar's flash, the reconnect notice, the
// calendar's clock, the map window's blinking tracking marks and the text
// log scrolled by a held arrow. The game screen is drawn again only when one
// of these, an event or a server message changed it (and twice a second
// all the same). Main thread only.

// The time-driven steps of the frame (the flash's phase, the held arrow's
// scrolling), then the record of these pictures against the last one; true
// when it differs (the new record is kept).
bool AdvanceGameScreenPicture();
// The next comparison finds a change (the screen was set up afresh).
void ForgetGameScreenPicture();
