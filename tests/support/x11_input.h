#pragma once
// Drives and reads a real window of another process from outside, as the X
// server sees it: key presses, typed text and clicks sent to the window
// itself (so other windows on the same display neither take nor cover them),
// and the window's picture read back from the screen.
#include <SFML/Graphics/Image.hpp>
#include <string>
#include <vector>

// A press and release of the key with that X keysym (XK_Tab ...).
void SendKey(unsigned long window, unsigned long keysym);
// The key alone pressed and held, or released, as a modifier is held
// through a click or a drag.
void SendKeyDown(unsigned long window, unsigned long keysym);
void SendKeyUp(unsigned long window, unsigned long keysym);
// A press and release of the key with Control held, as a hotkey is typed
// (Ctrl+I): the Control key down around it, and the key's events carrying
// Control in their state.
void SendKeyWithControl(unsigned long window, unsigned long keysym);
// Each printable ASCII character as the key that types it, Shift held where
// the keyboard needs it.
void SendText(unsigned long window, const std::string& text);
// A press and release of the left button at (x, y) in the window.
void SendClick(unsigned long window, int x, int y);
// The same with the right button.
void SendRightClick(unsigned long window, int x, int y);
// The left button pressed at (x, y), the pointer moved there with the button
// held, the button released there: a drag is a press, moves and a release.
void SendPress(unsigned long window, int x, int y);
void SendDragMove(unsigned long window, int x, int y);
void SendRelease(unsigned long window, int x, int y);
// The window raised and its picture read from the screen; empty when it
// cannot be read.
sf::Image CaptureWindow(unsigned long window);
// The pixels of the window's area of that size at (x, y), row by row, as the
// window shows it now (a button's picture, say); empty when the window does
// not reach that far.
std::vector<sf::Color> CaptureArea(unsigned long window, int x, int y, int width, int height);
