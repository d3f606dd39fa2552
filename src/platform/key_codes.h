#pragma once
// Keyboard key codes: the numbering of the window library's keyboard, which is
// the same in its versions 2.5 and 3.
#include <cstdint>

inline constexpr int32_t kKeyUnknown = -1;
inline constexpr int32_t kKeyA = 0;          // A to Z are 0 to 25
inline constexpr int32_t kKeyZ = 25;
inline constexpr int32_t kKeyNum0 = 26;      // digits 0 to 9 are 26 to 35
inline constexpr int32_t kKeyEscape = 36;
inline constexpr int32_t kKeyLControl = 37;
inline constexpr int32_t kKeyLShift = 38;
inline constexpr int32_t kKeyLAlt = 39;
inline constexpr int32_t kKeyLSystem = 40;
inline constexpr int32_t kKeyRControl = 41;
inline constexpr int32_t kKeyRShift = 42;
inline constexpr int32_t kKeyRAlt = 43;
inline constexpr int32_t kKeyRSystem = 44;
inline constexpr int32_t kKeySpace = 57;
inline constexpr int32_t kKeyEnter = 58;
inline constexpr int32_t kKeyBackspace = 59;
inline constexpr int32_t kKeyTab = 60;
inline constexpr int32_t kKeyPageUp = 61;
inline constexpr int32_t kKeyPageDown = 62;
inline constexpr int32_t kKeyEnd = 63;
inline constexpr int32_t kKeyHome = 64;
inline constexpr int32_t kKeyInsert = 65;
inline constexpr int32_t kKeyDelete = 66;
inline constexpr int32_t kKeyLeft = 71;
inline constexpr int32_t kKeyRight = 72;
inline constexpr int32_t kKeyUp = 73;
inline constexpr int32_t kKeyDown = 74;
inline constexpr int32_t kKeyNumpad0 = 75;   // keypad 0 to 9 are 75 to 84
inline constexpr int32_t kKeyNumpad9 = 84;
inline constexpr int32_t kKeyF1 = 85;        // F1 to F15 are 85 to 99
inline constexpr int32_t kKeyF15 = 99;
inline constexpr int32_t kKeyPause = 100;
// The keys the library knows are the codes 0 to kKeyCount - 1.
inline constexpr int32_t kKeyCount = 101;
