#pragma once
// Choosing a row of the built client's menu bar with the mouse, as a player
// does: a click on the menu's title, a wait until its panel shows, a click on
// the row. The menu bar's layout comes from this process's own copy of it
// (BuildMenuBarFor with the client's window size and the same fonts).
#include "platform/rect.h"

// The menus by their place in the bar, and the rows of the Action and View
// menus by their place in the menu (0 first).
inline constexpr int kActionMenu = 1;
inline constexpr int kViewMenu = 2;
inline constexpr int kGetRow = 0;
inline constexpr int kBuyRow = 2;
inline constexpr int kTradeRow = 7;
inline constexpr int kInventoryRow = 0;
inline constexpr int kMapRow = 2;
inline constexpr int kCalendarRow = 5;
inline constexpr int kBankAccountRow = 7;

// The menu's panel does not show: its last pixel row lies below every row's
// highlight, so a blinking row does not hide the panel.
bool MenusClosed(unsigned long window, const AreaRect& menu);
// Opens the menu (0 Drevin, 1 Actions, 2 View, ...), clicks its row (0
// first) and waits until the menu has closed again, which it does once the
// row's action has run; false when the panel did not show or close within
// the time. A row that ends the program counts as closed.
bool ChooseFromMenuBar(unsigned long window, int menu, int row, int timeoutMs);
