#pragma once
// The menu bar's model: its five menus, their rows and sub-menus, the widths
// measured from the menu font, the geometry every hit test and drawing uses,
// and the interaction state. The events live in menu_bar.h, the drawing in
// menu_bar_draw.h. All geometry in UI units. Main thread only.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "state/game_options.h"
#include "state/settings_record.h"
#include "state/window_id.h"

inline constexpr float kMenuBarHeight = 22;
inline constexpr float kMenuRowHeight = 22;
inline constexpr float kUiScalePanelHeight = 52;
inline constexpr int kMenuCount = 5;
inline constexpr int kOptionsMenu = 3;
inline constexpr int kFontsMenu = 4;
inline constexpr int kUiScaleRow = 4;  // the "UI Scale" row of the Options menu

float MenuBarHeight();

// What a row of the first three menus does.
enum class MenuAction : uint8_t {
    None,
    Logout,
    OpenDefaultFolder,
    OpenOptionalFolder,
    Quit,
    Get,
    GetAll,
    Buy,
    Sell,
    Identify,
    Repair,
    Trade,
    OpenWindow,
    OpenBankAccount,
};

// When a row of the first three menus can be chosen.
enum class MenuEnable : uint8_t { Always, Never, OptionalPath, CanGet, ShopOrTrader, NotGhost, SpecialTrader, InBank };

struct MenuEntry {
    std::string label;
    std::string hotkeyLabel;  // empty for none
    bool enabled = true;
    MenuEnable rule = MenuEnable::Always;
    MenuAction action = MenuAction::None;
    WindowId window = kWorldViewWindow;  // OpenWindow
};

// The sub-menu behind a row of the Options and Fonts menus.
enum class SubmenuKind : uint8_t { None, SoundLevel, MusicLevel, UiScale, Toggles, Font, Size };

// The font roles the Fonts menu sets.
enum class FontRole : uint8_t { Screen, Menu, Window, Message, Name, Bubble };

struct MenuToggleEntry {
    std::string label;
    SubmenuKind submenu = SubmenuKind::None;
    uint8_t GameOptions::*option = nullptr;  // the byte a row without a sub-menu flips
    FontRole role = FontRole::Screen;        // Font and Size
    int sizeRows = 5;                        // Size: 3 for the window text, else 5
    int toggles = 0;                         // Toggles: which list (0 log text, 1 snapping)
};

// A row of a sub-menu: its label and the value it stands for (the level, the
// font number, the size step), or the option byte it flips.
struct SubmenuRow {
    const char* label;
    uint8_t value;
    uint8_t GameOptions::*option;
};

struct MenuTitle {
    std::string text;
    float x = 0;
    float width = 0;
};

struct MenuFlash {
    bool active = false;
    int menu = -1;
    int row = -1;
    int subMenuRow = -1;
    int subRow = -1;
    int phase = 0;
    uint64_t startMs = 0;
};

struct MenuBarState {
    std::array<MenuTitle, kMenuCount> titles;
    std::array<std::vector<MenuEntry>, 3> entries;  // menus 0 to 2
    std::array<std::span<const MenuToggleEntry>, 2> toggleEntries;  // menus 3 and 4
    std::array<float, kMenuCount> dropdownWidths{};
    float hotkeyColumn = 0;  // from a menu's left edge, shared by "Action" and "View"
    // By row of the Options and Fonts menus: the width of its sub-menu.
    std::array<float, 16> optionsSubmenuWidths{};
    std::array<float, 16> fontsSubmenuWidths{};
    int openMenu = -1;
    int hoveredTitle = -1;
    int hoveredRow = -1;
    int openSubmenu = -1;
    int hoveredSubRow = -1;
    float pendingUiScale = 1;
    bool sliderDragging = false;
    bool panelApplyHover = false;
    bool confirmDialogOpen = false;
    bool dialogApplyHover = false;
    bool dialogCancelHover = false;
    MenuFlash flash;
    float viewW = 0;
    float viewH = 0;
};

MenuBarState& GetMenuBarState();

// The flash clock (the window library's clock by default) and the held left
// button, which the bar reads while the UI-scale slider is dragged; tests
// swap entries through SeamGuard.
struct MenuBarSeams {
    uint64_t (*clockMs)();
    bool (*isLeftButtonHeld)();
};
MenuBarSeams& GetMenuBarSeams();

// A text's width in the menu font at size 12.
float MenuTextWidth(const std::string& text);
// "I", "CTRL I" or "CMD I" for a hotkey of the settings.
std::string HotkeyLabel(const HotkeySetting& hotkey);

// Rebuilds the bar for a view of viewW x viewH units: no menu open, no
// hover, the pending scale the current one, no dialog; the rows with the
// hotkey labels and the optional-folder row read from the settings now, and
// the widths.
void BuildMenuBarFor(float viewW, float viewH);
// The rows whose use depends on where the player stands and what lies there.
void RefreshMenuEnabled();

int MenuRowCount(int menu);
AreaRect MenuRect(int menu);
// The open sub-menu's rectangle (the UI-scale panel 52 high); empty when none.
AreaRect SubmenuRect();
int SubmenuRowCount();
SubmenuKind OpenSubmenuKind();
// The rows of the open sub-menu (none for the UI-scale panel).
std::span<const SubmenuRow> OpenSubmenuRows();
// The sub-menu behind a row of menu 3 or 4; None otherwise.
const MenuToggleEntry* ToggleEntry(int menu, int row);

// The UI-scale panel's slider track (x of its left and right end) and Apply
// button, for the open panel.
struct SliderTrack {
    float left = 0;
    float right = 0;
};
SliderTrack UiScaleSliderTrack();
AreaRect UiScalePanelApplyButton();
// One of 0.5, 0.6, ..., 2.0 for a pointer x on the track.
float SliderValueAt(float x);

// The confirmation dialog of a changed but unapplied UI scale.
AreaRect UiScaleDialogRect();
AreaRect UiScaleDialogCancelButton();
AreaRect UiScaleDialogApplyButton();

// Starts the blink of a chosen entry.
void FlashMenuEntry(int menu, int row, int subMenuRow, int subRow);
// The phase is the number of whole 35 ms periods since the choice; at 5 the
// flash ends and every menu closes.
void AdvanceMenuFlash();
