#include "world/least_settings.h"

#include "ui/window_table.h"

namespace {
struct FontSettings {
    uint8_t screen = 4;
    uint8_t menu = 1;
    uint8_t window = 3;
    uint8_t message = 5;
    uint8_t name = 6;
    uint8_t bubble = 5;
    uint8_t windowStep = 2;
    uint8_t messageStep = 2;
    uint8_t nameStep = 2;
    uint8_t bubbleStep = 2;
};
FontSettings g_fonts;

uint8_t Choice(uint8_t value, uint8_t fallback) { return (value >= 1 && value <= 9) ? value : fallback; }
uint8_t Step(uint8_t value, uint8_t highest) { return value <= highest ? value : 2; }
}  // namespace

void SetScreenFont(uint8_t choice) { g_fonts.screen = Choice(choice, 4); }
void SetMenuFont(uint8_t choice) { g_fonts.menu = Choice(choice, 1); }
void SetWindowFont(uint8_t choice) { g_fonts.window = Choice(choice, 3); }
void SetMessageFont(uint8_t choice) { g_fonts.message = Choice(choice, 5); }
void SetNameFont(uint8_t choice) { g_fonts.name = Choice(choice, 6); }
void SetBubbleFont(uint8_t choice) { g_fonts.bubble = Choice(choice, 5); }
void SetWindowFontSizeStep(uint8_t step) { g_fonts.windowStep = Step(step, 2); }
void SetMessageFontSizeStep(uint8_t step) { g_fonts.messageStep = Step(step, 4); }
void SetNameFontSizeStep(uint8_t step) { g_fonts.nameStep = Step(step, 4); }
void SetBubbleFontSizeStep(uint8_t step) { g_fonts.bubbleStep = Step(step, 4); }

uint8_t GetScreenFontChoice() { return g_fonts.screen; }
uint8_t GetMenuFontChoice() { return g_fonts.menu; }
uint8_t GetWindowFontChoice() { return g_fonts.window; }
uint8_t GetMessageFontChoice() { return g_fonts.message; }
uint8_t GetNameFontChoice() { return g_fonts.name; }
uint8_t GetBubbleFontChoice() { return g_fonts.bubble; }
uint8_t GetWindowFontSizeStep() { return g_fonts.windowStep; }
uint8_t GetMessageFontSizeStep() { return g_fonts.messageStep; }
uint8_t GetNameFontSizeStep() { return g_fonts.nameStep; }
uint8_t GetBubbleFontSizeStep() { return g_fonts.bubbleStep; }

void SetWorldViewWindowPosition(float x, float y) { SetWindowPosition(kWorldViewWindow, x, y); }
WindowRect GetWorldViewWindowRect() { return GetWindowRect(kWorldViewWindow); }
