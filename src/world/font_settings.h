#pragma once
// The player's font choices (FontSettings): the font 1 to 9 of six text roles
// and the size step of four of them. Set from the settings file and the menu
// bar, read back when the settings are saved.
#include <cstdint>

inline constexpr uint8_t kDefaultScreenFont = 4;   // Raleway Bold
inline constexpr uint8_t kDefaultMenuFont = 1;     // DejaVu Sans
inline constexpr uint8_t kDefaultWindowFont = 3;   // Raleway
inline constexpr uint8_t kDefaultMessageFont = 5;  // Apple Chancery
inline constexpr uint8_t kDefaultNameFont = 6;     // Geneva
inline constexpr uint8_t kDefaultBubbleFont = 5;   // Apple Chancery
inline constexpr uint8_t kDefaultFontSizeStep = 2;
inline constexpr uint8_t kMaxFontSizeStep = 4;
inline constexpr uint8_t kMaxWindowFontSizeStep = 2;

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
