/*
 * Gives each window below its own named functions for opening, moving, measuring and resetting,
 * all forwarding to the id-based calls of the window table with one fixed id. The fixed id is what
 * lets their addresses fill the slots of the window family table, whose signatures carry no id. No
 * state is held here: what a setter changes and what a getter reports both go through the shared
 * window table. The world view window has no group here, and its row in the family table uses
 * functions from its own header.
 */
#include "ui/window_family.h"

#include "ui/window_table.h"

// The five functions of a group must all name the same id. They have the same signatures in every
// group, so a wrong id left after copying a group would compile and, for example, move one window
// while opening another.
void SetSkillsWindowOpen(bool open) { SetWindowOpen(kSkillsWindow, open); }
bool IsSkillsWindowOpen() { return IsWindowOpen(kSkillsWindow); }
void SetSkillsWindowPosition(float x, float y) { SetWindowPosition(kSkillsWindow, x, y); }
// The rect comes back by value, a snapshot: changing it does not move the window, and a copy kept
// across SetSkillsWindowPosition can be out of date.
WindowRect GetSkillsWindowRect() { return GetWindowRect(kSkillsWindow); }
void ResetSkillsWindow() { ResetWindow(kSkillsWindow); }

void SetSpecificSkillWindowOpen(bool open) { SetWindowOpen(kSpecificSkillWindow, open); }
bool IsSpecificSkillWindowOpen() { return IsWindowOpen(kSpecificSkillWindow); }
void SetSpecificSkillWindowPosition(float x, float y) { SetWindowPosition(kSpecificSkillWindow, x, y); }
WindowRect GetSpecificSkillWindowRect() { return GetWindowRect(kSpecificSkillWindow); }
// The family table holds a null reset for this window, so a reset through the table does not lead
// here; call this function by name.
void ResetSpecificSkillWindow() { ResetWindow(kSpecificSkillWindow); }

void SetIdentificationWindowOpen(bool open) { SetWindowOpen(kIdentificationWindow, open); }
bool IsIdentificationWindowOpen() { return IsWindowOpen(kIdentificationWindow); }
// Takes the same two floats as the layout and clamp slots of the family table, so only its place
// in the row marks it as the position setter.
void SetIdentificationWindowPosition(float x, float y) { SetWindowPosition(kIdentificationWindow, x, y); }
WindowRect GetIdentificationWindowRect() { return GetWindowRect(kIdentificationWindow); }
void ResetIdentificationWindow() { ResetWindow(kIdentificationWindow); }

void SetInventoryWindowOpen(bool open) { SetWindowOpen(kInventoryWindow, open); }
bool IsInventoryWindowOpen() { return IsWindowOpen(kInventoryWindow); }
void SetInventoryWindowPosition(float x, float y) { SetWindowPosition(kInventoryWindow, x, y); }
WindowRect GetInventoryWindowRect() { return GetWindowRect(kInventoryWindow); }
// Reached by name, not through the family table, where the inventory row's reset is null.
void ResetInventoryWindow() { ResetWindow(kInventoryWindow); }

void SetBankAccountWindowOpen(bool open) { SetWindowOpen(kBankAccountWindow, open); }
bool IsBankAccountWindowOpen() { return IsWindowOpen(kBankAccountWindow); }
void SetBankAccountWindowPosition(float x, float y) { SetWindowPosition(kBankAccountWindow, x, y); }
WindowRect GetBankAccountWindowRect() { return GetWindowRect(kBankAccountWindow); }
// Fills the reset slot of its row, so code that walks the family table can reach it, unlike the
// inventory reset above.
void ResetBankAccountWindow() { ResetWindow(kBankAccountWindow); }

// Uses kPickupInventoryWindow, an id separate from kInventoryWindow, so opening one of the two
// does not by itself name the other.
void SetPickupInventoryWindowOpen(bool open) { SetWindowOpen(kPickupInventoryWindow, open); }
bool IsPickupInventoryWindowOpen() { return IsWindowOpen(kPickupInventoryWindow); }
void SetPickupInventoryWindowPosition(float x, float y) { SetWindowPosition(kPickupInventoryWindow, x, y); }
WindowRect GetPickupInventoryWindowRect() { return GetWindowRect(kPickupInventoryWindow); }
void ResetPickupInventoryWindow() { ResetWindow(kPickupInventoryWindow); }

void SetShopBuyWindowOpen(bool open) { SetWindowOpen(kShopBuyWindow, open); }
bool IsShopBuyWindowOpen() { return IsWindowOpen(kShopBuyWindow); }
void SetShopBuyWindowPosition(float x, float y) { SetWindowPosition(kShopBuyWindow, x, y); }
WindowRect GetShopBuyWindowRect() { return GetWindowRect(kShopBuyWindow); }
void ResetShopBuyWindow() { ResetWindow(kShopBuyWindow); }

// The shop sell and shop buy windows have separate ids and separate rows; their functions differ
// in name only, so the compiler cannot notice one used for the other.
void SetShopSellWindowOpen(bool open) { SetWindowOpen(kShopSellWindow, open); }
bool IsShopSellWindowOpen() { return IsWindowOpen(kShopSellWindow); }
void SetShopSellWindowPosition(float x, float y) { SetWindowPosition(kShopSellWindow, x, y); }
WindowRect GetShopSellWindowRect() { return GetWindowRect(kShopSellWindow); }
void ResetShopSellWindow() { ResetWindow(kShopSellWindow); }

void SetCustomTradeWindowOpen(bool open) { SetWindowOpen(kCustomTradeWindow, open); }
bool IsCustomTradeWindowOpen() { return IsWindowOpen(kCustomTradeWindow); }
void SetCustomTradeWindowPosition(float x, float y) { SetWindowPosition(kCustomTradeWindow, x, y); }
WindowRect GetCustomTradeWindowRect() { return GetWindowRect(kCustomTradeWindow); }
void ResetCustomTradeWindow() { ResetWindow(kCustomTradeWindow); }

void SetCharacterWindowOpen(bool open) { SetWindowOpen(kCharacterWindow, open); }
bool IsCharacterWindowOpen() { return IsWindowOpen(kCharacterWindow); }
void SetCharacterWindowPosition(float x, float y) { SetWindowPosition(kCharacterWindow, x, y); }
WindowRect GetCharacterWindowRect() { return GetWindowRect(kCharacterWindow); }
// The character row's reset slot is null, so this too is called directly.
void ResetCharacterWindow() { ResetWindow(kCharacterWindow); }

void SetPartyWindowOpen(bool open) { SetWindowOpen(kPartyWindow, open); }
bool IsPartyWindowOpen() { return IsWindowOpen(kPartyWindow); }
void SetPartyWindowPosition(float x, float y) { SetWindowPosition(kPartyWindow, x, y); }
WindowRect GetPartyWindowRect() { return GetWindowRect(kPartyWindow); }
void ResetPartyWindow() { ResetWindow(kPartyWindow); }

void SetPetsWindowOpen(bool open) { SetWindowOpen(kPetsWindow, open); }
bool IsPetsWindowOpen() { return IsWindowOpen(kPetsWindow); }
void SetPetsWindowPosition(float x, float y) { SetWindowPosition(kPetsWindow, x, y); }
WindowRect GetPetsWindowRect() { return GetWindowRect(kPetsWindow); }
void ResetPetsWindow() { ResetWindow(kPetsWindow); }

void SetStatsWindowOpen(bool open) { SetWindowOpen(kStatsWindow, open); }
bool IsStatsWindowOpen() { return IsWindowOpen(kStatsWindow); }
void SetStatsWindowPosition(float x, float y) { SetWindowPosition(kStatsWindow, x, y); }
WindowRect GetStatsWindowRect() { return GetWindowRect(kStatsWindow); }
// Not in the stats row of the family table, which has null in the reset place.
void ResetStatsWindow() { ResetWindow(kStatsWindow); }

void SetMapWindowOpen(bool open) { SetWindowOpen(kMapWindow, open); }
bool IsMapWindowOpen() { return IsWindowOpen(kMapWindow); }
void SetMapWindowPosition(float x, float y) { SetWindowPosition(kMapWindow, x, y); }
WindowRect GetMapWindowRect() { return GetWindowRect(kMapWindow); }
// Present in the map row, between two neighbours, stats and calendar, whose rows have no reset.
void ResetMapWindow() { ResetWindow(kMapWindow); }

void SetCalendarWindowOpen(bool open) { SetWindowOpen(kCalendarWindow, open); }
bool IsCalendarWindowOpen() { return IsWindowOpen(kCalendarWindow); }
void SetCalendarWindowPosition(float x, float y) { SetWindowPosition(kCalendarWindow, x, y); }
WindowRect GetCalendarWindowRect() { return GetWindowRect(kCalendarWindow); }
// As with stats, the calendar row offers no reset and this function is the direct way to it.
void ResetCalendarWindow() { ResetWindow(kCalendarWindow); }

void SetTextLogWindowOpen(bool open) { SetWindowOpen(kTextLogWindow, open); }
bool IsTextLogWindowOpen() { return IsWindowOpen(kTextLogWindow); }
void SetTextLogWindowPosition(float x, float y) { SetWindowPosition(kTextLogWindow, x, y); }
WindowRect GetTextLogWindowRect() { return GetWindowRect(kTextLogWindow); }
// The last row of the family table, id 16, leaves its reset null, so code holding only a
// WindowFamily cannot reset the text log through it.
void ResetTextLogWindow() { ResetWindow(kTextLogWindow); }

