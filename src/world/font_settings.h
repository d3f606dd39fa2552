#pragma once
// The player's font choices (FontSettings): the font 1 to 9 of six text roles
// and the size step of four of them. Set from the settings file and the menu
// bar, read back when the settings are saved.
#include <cstdint>

#include "data/font_defaults.h"

// Font choices: a value outside 1 to 9 stores the role's default.
void SetScreenFont(uint8_t font);
void SetMenuFont(uint8_t font);
void SetWindowFont(uint8_t font);
void SetMessageFont(uint8_t font);
void SetNameFont(uint8_t font);
void SetBubbleFont(uint8_t font);
// Size steps: the window step accepts 0 to 2, the others 0 to 4; any other
// value stores 2.
void SetWindowFontSizeStep(uint8_t step);
void SetMessageFontSizeStep(uint8_t step);
void SetNameFontSizeStep(uint8_t step);
void SetBubbleFontSizeStep(uint8_t step);

// The stored bytes, unchanged.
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
