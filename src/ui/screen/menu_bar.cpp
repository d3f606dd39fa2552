/*
 * Handles the mouse on the menu bar, its open menu and submenu, and the dialog that asks about an
 * unapplied UI scale. A press is offered to the dialog, the bar, the submenu and the menu in that
 * order, while a move updates the hover marks and can switch menus. The functions share the state
 * behind GetMenuBarState, where -1 means no menu or row, and a chosen scale waits in
 * pendingUiScale until it is applied or dropped. A true result from HandleMenuBarEvent keeps a
 * press from the windows below.
 */
#include "ui/screen/menu_bar.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "actions/game_screen_calls.h"
#include "net/requests_actions.h"
#include "platform/window_event.h"
#include "state/settings_in_force.h"
#include "state/ui_scale.h"
#include "state/window_families.h"
#include "ui/game_view.h"
#include "ui/screen/apply_ui_scale.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/screen/quit_dialog.h"
#include "ui/screen/target_prompts.h"
#include "ui/text_log.h"
#include "world/font_settings.h"

namespace {
bool InRect(const AreaRect& rect, ViewPoint point) { return ContainsHalfOpen(rect, point.x, point.y); }

// The title under a point of the bar, or -1.
int TitleAt(ViewPoint point) {
    const MenuBarState& bar = GetMenuBarState();
    if (point.y < 0 || point.y >= kMenuBarHeight) return -1;
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuTitle& title = bar.titles[static_cast<size_t>(i)];
        if (point.x >= title.x && point.x < title.x + title.width) return i;
    }
    return -1;
}

// A row is found by its distance from the top, cut toward zero.
int RowAt(const AreaRect& rect, float y) { return static_cast<int>((y - rect.top) / kMenuRowHeight); }

// A changed scale that was not applied is offered once more by the dialog
// when the Options menu is left.
void CloseWithDialogCheck() {
    // When the dialog opens, the pending scale is kept, because the dialog's Apply button still
    // needs it; otherwise it falls back to the scale in force.
    MenuBarState& bar = GetMenuBarState();
    if (bar.openMenu == kOptionsMenu && bar.pendingUiScale != GetUiScale())
        bar.confirmDialogOpen = true;
    else
        bar.pendingUiScale = GetUiScale();
}

void CloseMenus() {
    // Must come first: the check reads openMenu, which is cleared below.
    CloseWithDialogCheck();
    MenuBarState& bar = GetMenuBarState();
    bar.openMenu = bar.openSubmenu = bar.hoveredRow = bar.hoveredSubRow = -1;
}

void ApplyPendingScale(sf::RenderWindow& window) {
    // mw_ApplyUiScale is not handed the scale, so the new value has to be in force before it is
    // called.
    SetUiScale(GetMenuBarState().pendingUiScale);
    MarkSettingsChanged();
    mw_ApplyUiScale(window);
}

// Only opens the window. It comes to the front at the end of GameScreenEvents, where
// RefrontOpenedWindows compares with the snapshot taken before the press.
void OpenWindowFromMenu(WindowId id) {
    GetWindowFamily(id).setOpen(true);
    MarkSettingsChanged();
}

void RunEntry(sf::RenderWindow& window, const MenuEntry& entry) {
    // The calls tested for null may be unset, and their entries then do nothing; pickUpItems and
    // sendAction are called without a test and must be set before a menu is used.
    GameScreenCalls& calls = GetGameScreenCalls();
    const SettingsRecord& settings = GetSettings();
    switch (entry.action) {
        case MenuAction::None: break;
        case MenuAction::Logout:
            if (calls.logout != nullptr) calls.logout();
            break;
        case MenuAction::OpenDefaultFolder:
            if (calls.dataFolder != nullptr) calls.openFolder(calls.dataFolder());
            break;
        case MenuAction::OpenOptionalFolder:
            if (settings.useOptionalPath != 0 && !settings.optionalPath.empty()) calls.openFolder(settings.optionalPath);
            break;
        case MenuAction::Quit:
            // The settings are saved before the window is closed.
            if (calls.saveSettings != nullptr) calls.saveSettings();
            ConfirmQuit();
            window.close();
            break;
        case MenuAction::Get: calls.pickUpItems(false); break;
        case MenuAction::GetAll: calls.pickUpItems(true); break;
        case MenuAction::Buy:
            calls.sendAction(kActionShopBuyList, true);
            GetWindowFamily(kShopBuyWindow).setOpen(true);
            MarkSettingsChanged();
            break;
        case MenuAction::Sell:
            calls.sendAction(kActionShopSellList, true);
            GetWindowFamily(kShopSellWindow).setOpen(true);
            MarkSettingsChanged();
            break;
        case MenuAction::Identify: StartIdentifyTargeting(); break;
        case MenuAction::Repair:
            if (!GetWindowFamily(kInventoryWindow).isOpen()) GetWindowFamily(kInventoryWindow).setOpen(true);
            StartRepairTargeting();
            MarkSettingsChanged();
            break;
        case MenuAction::Trade:
            calls.sendAction(kActionTraderOffer, true);
            GetWindowFamily(kCustomTradeWindow).setOpen(true);
            MarkSettingsChanged();
            break;
        case MenuAction::OpenWindow: OpenWindowFromMenu(entry.window); break;
        case MenuAction::OpenBankAccount:
            GetWindowFamily(kBankAccountWindow).setOpen(true);
            calls.sendAction(kActionBankRefresh, true);
            MarkSettingsChanged();
            break;
    }
}

void SetFont(FontRole role, uint8_t font) {
    switch (role) {
        case FontRole::Screen: SetScreenFont(font); break;
        case FontRole::Menu: SetMenuFont(font); break;
        case FontRole::Window:
            SetWindowFont(font);
            InvalidateTextLogRows();
            break;
        case FontRole::Message: SetMessageFont(font); break;
        case FontRole::Name: SetNameFont(font); break;
        case FontRole::Bubble: SetBubbleFont(font); break;
    }
}

void SetFontSizeStep(FontRole role, uint8_t step) {
    switch (role) {
        case FontRole::Window:
            SetWindowFontSizeStep(step);
            InvalidateTextLogRows();
            break;
        case FontRole::Message: SetMessageFontSizeStep(step); break;
        case FontRole::Name: SetNameFontSizeStep(step); break;
        case FontRole::Bubble: SetBubbleFontSizeStep(step); break;
        // These roles take no size step, so a step for them is ignored.
        case FontRole::Screen:
        case FontRole::Menu: break;
    }
}

// The option is a pointer to a member, so the same code serves the toggles of menus and of
// submenus. A nonzero value becomes 0 and 0 becomes 1, so a stored 2 turns into 0.
void FlipOption(uint8_t GameOptions::*option) {
    uint8_t& value = GetGameOptions().*option;
    value = value != 0 ? 0 : 1;
}

void RunSubmenuRow(const MenuToggleEntry& entry, const SubmenuRow& row) {
    GameOptions& options = GetGameOptions();
    switch (entry.submenu) {
        case SubmenuKind::SoundLevel: options.soundLevel = row.value; break;
        case SubmenuKind::MusicLevel: options.musicLevel = row.value; break;
        case SubmenuKind::Toggles: FlipOption(row.option); break;
        case SubmenuKind::Font: SetFont(entry.role, row.value); break;
        case SubmenuKind::Size: SetFontSizeStep(entry.role, row.value); break;
        // Returns before the settings are marked changed: a scale becomes a setting only through
        // ApplyPendingScale.
        case SubmenuKind::UiScale:
        case SubmenuKind::None: return;
    }
    MarkSettingsChanged();
}

// While the dialog is open it takes a press anywhere, with whatever button. On Apply the pending
// scale is applied; anywhere else it is dropped, and the dialog closes in both cases.
bool PressWhileDialogOpen(sf::RenderWindow& window, ViewPoint point) {
    MenuBarState& bar = GetMenuBarState();
    if (InRect(UiScaleDialogApplyButton(), point)) {
        ApplyPendingScale(window);
    } else {
        bar.pendingUiScale = GetUiScale();
    }
    bar.confirmDialogOpen = false;
    return true;
}

void ToggleSubmenu(int row) {
    MenuBarState& bar = GetMenuBarState();
    // With submenu 3 open, row 3 gives -1 and row 1 gives 1. HandleMove opens a submenu on hover,
    // so a press on the hovered row closes it until the next move over that row.
    bar.openSubmenu = bar.openSubmenu == row ? -1 : row;
    bar.hoveredSubRow = -1;
}

bool PressOnOpenMenu(sf::RenderWindow& window, ViewPoint point) {
    MenuBarState& bar = GetMenuBarState();
    const int menu = bar.openMenu;
    const int row = RowAt(MenuRect(menu), point.y);
    // A press inside the rectangle but on no row is still taken, so it does not fall through to a
    // window behind the menu.
    if (row < 0 || row >= MenuRowCount(menu)) return true;
    if (menu < kOptionsMenu) {
        // Menus before Options hold actions, the others toggles and submenus. The entry is copied,
        // so the Quit test below reads the action that ran even if running it changed the stored
        // entries.
        const MenuEntry entry = bar.entries[static_cast<size_t>(menu)][static_cast<size_t>(row)];
        if (!entry.enabled) return true;
        RunEntry(window, entry);
        if (entry.action != MenuAction::Quit) FlashMenuEntry(menu, row, -1, -1);
        return true;
    }
    // The row was checked above, so the result is used without a null test; HandleMove can pass
    // row -1 and does test it.
    const MenuToggleEntry* entry = ToggleEntry(menu, row);
    if (entry->submenu != SubmenuKind::None) {
        ToggleSubmenu(row);
    } else if (entry->option != nullptr) {
        FlipOption(entry->option);
        MarkSettingsChanged();
        FlashMenuEntry(menu, row, -1, -1);
    }
    return true;
}

bool HandleLeftPress(sf::RenderWindow& window, ViewPoint point) {
    MenuBarState& bar = GetMenuBarState();
    if (point.y >= 0 && point.y < kMenuBarHeight) {
        const int title = TitleAt(point);
        // A press on another title opens its menu; a press on the open title or on an empty part
        // of the bar closes what is open.
        if (title >= 0 && title != bar.openMenu) {
            bar.openMenu = title;
        } else {
            CloseMenus();
        }
        bar.openSubmenu = bar.hoveredRow = bar.hoveredSubRow = -1;
        return true;
    }
    // The submenu is tested before the menu it belongs to, so it gets the press where their
    // rectangles overlap.
    const SubmenuKind submenu = OpenSubmenuKind();
    const AreaRect submenuRect = SubmenuRect();
    // The first row of the scale panel is the slider: a press sets the value at once and starts a
    // drag that HandleMove continues.
    if (submenu == SubmenuKind::UiScale && InRect(submenuRect, point) && point.y < submenuRect.top + kMenuRowHeight) {
        bar.pendingUiScale = SliderValueAt(point.x);
        bar.sliderDragging = true;
        return true;
    }
    if (submenu != SubmenuKind::None && InRect(submenuRect, point)) {
        if (submenu == SubmenuKind::UiScale) {
            if (InRect(UiScalePanelApplyButton(), point)) {
                ApplyPendingScale(window);
                // Cleared directly and not through CloseMenus: the choice has just been applied,
                // so the dialog has nothing to ask.
                bar.openMenu = bar.openSubmenu = bar.hoveredRow = bar.hoveredSubRow = -1;
            }
            return true;
        }
        const int row = RowAt(submenuRect, point.y);
        RunSubmenuRow(*ToggleEntry(bar.openMenu, bar.openSubmenu), OpenSubmenuRows()[static_cast<size_t>(row)]);
        FlashMenuEntry(bar.openMenu, bar.openSubmenu, bar.openSubmenu, row);
        bar.hoveredSubRow = row;
        return true;
    }
    if (bar.openMenu >= 0 && InRect(MenuRect(bar.openMenu), point)) return PressOnOpenMenu(window, point);
    if (bar.openMenu >= 0) {
        CloseMenus();  // the press goes on to the windows
        return false;
    }
    return false;
}

void HandleMove(ViewPoint point) {
    MenuBarState& bar = GetMenuBarState();
    // Releases are not handled by the menu bar, so a drag ends at the first move that finds the
    // button up or the scale panel closed.
    if (bar.sliderDragging) {
        if (GetMenuBarSeams().isLeftButtonHeld() && OpenSubmenuKind() == SubmenuKind::UiScale)
            bar.pendingUiScale = SliderValueAt(point.x);
        else
            bar.sliderDragging = false;
    }
    bar.hoveredTitle = TitleAt(point);
    // With a menu open, moving onto another title switches to it without a press. Leaving Options
    // this way also runs the check for an unapplied scale.
    if (bar.openMenu >= 0 && bar.hoveredTitle >= 0 && bar.hoveredTitle != bar.openMenu) {
        const int next = bar.hoveredTitle;
        CloseWithDialogCheck();
        bar.openMenu = next;
        bar.openSubmenu = -1;
    }
    bar.hoveredRow = -1;
    if (bar.openMenu >= 0 && InRect(MenuRect(bar.openMenu), point)) {
        const int row = RowAt(MenuRect(bar.openMenu), point.y);
        if (row >= 0 && row < MenuRowCount(bar.openMenu)) bar.hoveredRow = row;
    }
    // The pointer has to be able to travel from a row into its submenu, so the submenu stays open
    // while the pointer is inside it. Off it, and off a row that has a submenu, it closes.
    if (bar.openMenu == kOptionsMenu || bar.openMenu == kFontsMenu) {
        const MenuToggleEntry* hovered = ToggleEntry(bar.openMenu, bar.hoveredRow);
        if (hovered != nullptr && hovered->submenu != SubmenuKind::None)
            bar.openSubmenu = bar.hoveredRow;
        else if (!InRect(SubmenuRect(), point))
            bar.openSubmenu = -1;
    }
    bar.hoveredSubRow = -1;
    bar.panelApplyHover = false;
    // Read only here, because the steps above may have opened, changed or closed the submenu.
    const AreaRect submenuRect = SubmenuRect();
    if (OpenSubmenuKind() != SubmenuKind::None && InRect(submenuRect, point)) {
        if (OpenSubmenuKind() == SubmenuKind::UiScale) {
            // The scale panel is not a list: a point off its Apply button counts as row 0.
            if (InRect(UiScalePanelApplyButton(), point))
                bar.panelApplyHover = true;
            else
                bar.hoveredSubRow = 0;
        } else {
            const int row = RowAt(submenuRect, point.y);
            if (row >= 0 && row < SubmenuRowCount()) bar.hoveredSubRow = row;
        }
    }
}
}  // namespace

void BuildMenuBar(sf::RenderWindow&) {
    // The size comes from the game view and not from the window, so SetGameView must have run
    // before, as EnterGameScreenAt does.
    const GameViewSize view = GetGameViewSize();
    BuildMenuBarFor(view.width, view.height);
}

bool HandleMenuBarEvent(sf::RenderWindow& window, const WindowEvent& event) {
    // Refreshed before the event is handled, so PressOnOpenMenu judges an entry by its present
    // state.
    RefreshMenuEnabled();
    MenuBarState& bar = GetMenuBarState();
    if (event.kind == WindowEventKind::Resized) {
        // Worked out from the event, because ResizeGameScreen calls this before SetGameView and
        // GetGameViewSize still holds the old size.
        const GameViewSize size = ResizedViewSize(event.width, event.height);
        bar.viewW = size.width;
        bar.viewH = size.height;
        return false;
    }
    const bool press = event.kind == WindowEventKind::MouseButtonPressed;
    const bool move = event.kind == WindowEventKind::MouseMoved;
    if (!press && !move) return false;
    const ViewPoint point = MapToGameView(event.x, event.y);
    if (bar.confirmDialogOpen) {
        if (press) return PressWhileDialogOpen(window, point);
        bar.dialogApplyHover = InRect(UiScaleDialogApplyButton(), point);
        bar.dialogCancelHover = InRect(UiScaleDialogCancelButton(), point);
        return false;
    }
    // During a flash a press is swallowed, so no second entry can start. Moves still reach the
    // windows, since GameScreenEvents ignores the result for them.
    if (bar.flash.active) return true;
    // Presses of other buttons are left to the windows, even over an open menu.
    if (press && event.button != kMouseLeft) return false;
    if (press) return HandleLeftPress(window, point);
    HandleMove(point);
    return false;
}
