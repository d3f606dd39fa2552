/*
 * Holds one process-wide screen number, stored as given without a range check.
 */
#include "shell/base/screen_mode.h"
namespace {
uint8_t g_screenMode = 0;
}
uint8_t GetScreenMode() { return g_screenMode; }
void SetScreenMode(uint8_t mode) { g_screenMode = mode; }
