#pragma once
// The nine fonts and the default choice and size step of each text role, as
// the settings file and the font set-up both know them.
#include <cstdint>

inline constexpr int kFontCount = 9;

inline constexpr uint8_t kDefaultScreenFont = 4;   // Raleway Bold
inline constexpr uint8_t kDefaultMenuFont = 1;     // DejaVu Sans
inline constexpr uint8_t kDefaultWindowFont = 3;   // Raleway
inline constexpr uint8_t kDefaultMessageFont = 5;  // Apple Chancery
inline constexpr uint8_t kDefaultNameFont = 6;     // Geneva
inline constexpr uint8_t kDefaultBubbleFont = 5;   // Apple Chancery
inline constexpr uint8_t kDefaultFontSizeStep = 2;
inline constexpr uint8_t kMaxFontSizeStep = 4;
inline constexpr uint8_t kMaxWindowFontSizeStep = 2;
