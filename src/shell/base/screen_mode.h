#pragma once
#include <cstdint>
// 0 before the main window exists, 1 login, 2 game, 3 character creation.
inline constexpr uint8_t kScreenLogin = 1;
inline constexpr uint8_t kScreenGame = 2;
inline constexpr uint8_t kScreenCharacterCreation = 3;
uint8_t GetScreenMode();
void SetScreenMode(uint8_t mode);
