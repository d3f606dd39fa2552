/*
 * Keeps one set of font numbers and size steps in memory for the whole program. Each setter passes
 * its byte through a range check before storing it, so the getters return the field as it stands.
 * A value out of range is replaced by a default, not moved to the nearest limit.
 */
#include "world/font_settings.h"

#include "world/fonts.h"

namespace {

// These initial values hold until a setter runs, so a getter called early already returns a
// default. They don't pass through the range checks below.
struct FontSettings {
    uint8_t screenFont = kDefaultScreenFont;
    uint8_t menuFont = kDefaultMenuFont;
    uint8_t windowFont = kDefaultWindowFont;
    uint8_t messageFont = kDefaultMessageFont;
    uint8_t nameFont = kDefaultNameFont;
    uint8_t bubbleFont = kDefaultBubbleFont;
    uint8_t windowSizeStep = kDefaultFontSizeStep;
    uint8_t messageSizeStep = kDefaultFontSizeStep;
    uint8_t nameSizeStep = kDefaultFontSizeStep;
    uint8_t bubbleSizeStep = kDefaultFontSizeStep;
};

FontSettings settings;

// Font numbers start at 1, so 0 falls back just as a number above kFontCount does: with nine
// fonts, 9 is kept and 10 gives the fallback.
uint8_t FontOrDefault(uint8_t font, uint8_t fallback) { return font >= 1 && font <= kFontCount ? font : fallback; }
// Step 0 is valid and the type is unsigned, so only the upper end is tested. With a maximum of 4,
// step 5 gives the default 2, not 4.
uint8_t StepOrDefault(uint8_t step, uint8_t maxStep) { return step <= maxStep ? step : kDefaultFontSizeStep; }

}  // namespace

void SetScreenFont(uint8_t font) { settings.screenFont = FontOrDefault(font, kDefaultScreenFont); }
void SetMenuFont(uint8_t font) { settings.menuFont = FontOrDefault(font, kDefaultMenuFont); }
void SetWindowFont(uint8_t font) { settings.windowFont = FontOrDefault(font, kDefaultWindowFont); }
void SetMessageFont(uint8_t font) { settings.messageFont = FontOrDefault(font, kDefaultMessageFont); }
void SetNameFont(uint8_t font) { settings.nameFont = FontOrDefault(font, kDefaultNameFont); }
void SetBubbleFont(uint8_t font) { settings.bubbleFont = FontOrDefault(font, kDefaultBubbleFont); }

// The window has its own lower maximum: step 3 is stored as 2 here, but as 3 by the other setters.
void SetWindowFontSizeStep(uint8_t step) { settings.windowSizeStep = StepOrDefault(step, kMaxWindowFontSizeStep); }
void SetMessageFontSizeStep(uint8_t step) { settings.messageSizeStep = StepOrDefault(step, kMaxFontSizeStep); }
void SetNameFontSizeStep(uint8_t step) { settings.nameSizeStep = StepOrDefault(step, kMaxFontSizeStep); }
void SetBubbleFontSizeStep(uint8_t step) { settings.bubbleSizeStep = StepOrDefault(step, kMaxFontSizeStep); }

uint8_t GetScreenFontChoice() { return settings.screenFont; }
uint8_t GetMenuFontChoice() { return settings.menuFont; }
uint8_t GetWindowFontChoice() { return settings.windowFont; }
uint8_t GetMessageFontChoice() { return settings.messageFont; }
uint8_t GetNameFontChoice() { return settings.nameFont; }
uint8_t GetBubbleFontChoice() { return settings.bubbleFont; }
uint8_t GetWindowFontSizeStep() { return settings.windowSizeStep; }
uint8_t GetMessageFontSizeStep() { return settings.messageSizeStep; }
uint8_t GetNameFontSizeStep() { return settings.nameSizeStep; }
uint8_t GetBubbleFontSizeStep() { return settings.bubbleSizeStep; }
