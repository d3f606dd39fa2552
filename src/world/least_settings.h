#pragma once
// Least forms of the font settings and of the world view window's place,
// until the font module and the world view window take them over.
#include <cstdint>

#include "ui/window_id.h"

// Font choices 1 to 9; a value outside it becomes the role's default
// (4, 1, 3, 5, 6, 5).
void SetScreenFont(uint8_t choice);
void SetMenuFont(uint8_t choice);
void SetWindowFont(uint8_t choice);
void SetMessageFont(uint8_t choice);
void SetNameFont(uint8_t choice);
void SetBubbleFont(uint8_t choice);
// Size steps: the window-text step accepts 0 to 2, the others 0 to 4; any
// other value becomes 2.
void SetWindowFontSizeStep(uint8_t step);
void SetMessageFontSizeStep(uint8_t step);
void SetNameFontSizeStep(uint8_t step);
void SetBubbleFontSizeStep(uint8_t step);

uint8_t GetScreenFontChoice();
uint8_t GetMenuFontChoice();
uint8_t GetWindowFontChoice();
uint8_t GetMessageFontChoice();
uint8_t GetNameFontChoice();
uint8_t GetBubbleFontChoice();
uint8_t GetWindowFontSizeStep();
uint8_t GetMessageFontSizeStep();
uint8_t GetNameFontSizeStep();
uint8_t GetBubbleFontSizeStep();

// The world view window (window 0) is always open; only its place is set.
void SetWorldViewWindowPosition(float x, float y);
WindowRect GetWorldViewWindowRect();
