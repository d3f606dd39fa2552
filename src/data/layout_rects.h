// Rectangles the in-game windows cut out of their shared image sheets: the
// window parts, the item icon grid, the small buttons and the moon cells.
#pragma once

#include <cstdint>

#include "data/calendar.h"
#include "data/graphics_tables.h"

// Entries 0 to 14 lie on "assets/Graphics/headers.png", 15 to 31 on
// "assets/Graphics/mainWindows.png".
inline constexpr int kWindowPartCount = 32;
inline constexpr int kFirstMainWindowsPart = 15;
inline constexpr int kStandardBodyPart = 22;
inline constexpr int kTextLogBodyPart = 23;
inline constexpr int kPartyBodyPart = 24;
inline constexpr int kSkillsBodyPart = 25;
inline constexpr int kFighterStatsBodyPart = 26;  // Fighter, Ranger, Rogue
inline constexpr int kStatsBodyPart = 27;         // the other classes
inline constexpr int kCalendarBodyPart = 28;
inline constexpr int kMapBodyPart = 29;
inline constexpr int kCharacterBodyPart = 30;
inline constexpr int kPetsBodyPart = 31;
// Banners are drawn at most this size.
inline constexpr int kBannerMaxWidth = 238;
inline constexpr int kBannerMaxHeight = 563;

inline constexpr int kIconGridCount = 159;   // "assets/Graphics/equipment.png"
inline constexpr int kButtonStripCount = 41; // "assets/Graphics/icons.png"

// The text log window's scroll column, in UI units from the window's top
// left (its title bar included): the arrows' buttons at its top and bottom,
// the thumb between them; and the small buttons drawn over it while a part
// is held. The stand-in art paints the column where the window looks for it.
inline constexpr float kTextLogArrowLeft = 221;
inline constexpr float kTextLogArrowSize = 15;
inline constexpr float kTextLogUpArrowTop = 55;
inline constexpr float kTextLogDownArrowTop = 555;
inline constexpr float kTextLogThumbHeight = 16;
inline constexpr int kTextLogUpArrowPressedPicture = 37;
inline constexpr int kTextLogDownArrowPressedPicture = 38;
inline constexpr int kTextLogThumbPicture = 39;
inline constexpr int kTextLogThumbDraggedPicture = 40;
inline constexpr int kMoonCount = kGameMonthCount;  // "assets/Graphics/moons.png": one moon per game month
inline constexpr int kMoonPhaseCount = 8;

void InitWindowPartRects();
void InitIconGrid();
void InitButtonStrip();
// Cuts the moons sheet of the given pixel size into 10 rows of 8 phases; a
// side of 0 (the sheet did not load) leaves every cell zero.
void InitMoonCells(uint32_t sheetWidth, uint32_t sheetHeight);

// Out-of-range indices read as a zero rectangle (no picture).
PictureRect WindowPartRect(int entry);
// Index = the icon of an item type; icons outside 0 to 158 have no cell.
PictureRect IconGridCell(int icon);
PictureRect ButtonStripRect(int entry);
// Clamps the moon into 0 to 9 and the phase into 0 to 7.
PictureRect GetMoonSpriteRect(int32_t moon, int32_t phase);

// The banner entry the specific-skill window shows for its skill, or -1 for a
// skill without one.
int SpecificSkillBannerPart(int skillId);
