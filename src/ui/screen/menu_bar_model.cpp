/*
 * Holds the menu bar's single state and works out its rows, widths and rectangles. BuildMenuBarFor
 * must run first: it clears the state, copies the fixed row tables and hotkey labels into it and
 * measures text with the menu font. After that the rectangle functions derive their answers from
 * the stored widths and the open menu and sub-menu indices, where -1 means none.
 * RefreshMenuEnabled re-evaluates each action row against the player's state, and FlashMenuEntry
 * starts a timed blink that AdvanceMenuFlash carries on and ends by closing the menu.
 */
#include "ui/screen/menu_bar_model.h"

#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Mouse.hpp>
#include <algorithm>
#include <cmath>

#include "platform/kept_for_life.h"
#include "state/game_state.h"
#include "state/settings_in_force.h"
#include "state/ui_scale.h"
#include "world/fonts.h"
#include "world/render/render_results.h"

namespace {
// Five phases of 35 ms make a blink of 175 ms. The row is lit in phases 1 and 3, so it flashes
// twice.
constexpr uint64_t kFlashPeriodMs = 35;
constexpr int kFlashPhases = 5;

// One fixed row of the first three menus. BuildMenuBarFor turns it into a MenuEntry, resolving the
// hotkey index into a label from the settings.
struct EntryRow {
    const char* label;
    int hotkey;  // SettingsHotkey, -1 none
    MenuEnable rule;
    MenuAction action;
    WindowId window;
};

constexpr int kNoHotkey = -1;
// A filler for rows whose action is not OpenWindow; in the tables below each OpenWindow row names
// a real window.
constexpr WindowId kNoWindow = kWorldViewWindow;

constexpr EntryRow kDrevinRows[] = {
    {"Log out", kNoHotkey, MenuEnable::Always, MenuAction::Logout, kNoWindow},
    {"Open Default Config Directory", kNoHotkey, MenuEnable::Always, MenuAction::OpenDefaultFolder, kNoWindow},
    {"Open Optional Config Directory", kNoHotkey, MenuEnable::OptionalPath, MenuAction::OpenOptionalFolder,
     kNoWindow},
    {"Quit", kNoHotkey, MenuEnable::Always, MenuAction::Quit, kNoWindow},
};
constexpr EntryRow kActionRows[] = {
    {"Get", kHotkeyGet, MenuEnable::CanGet, MenuAction::Get, kNoWindow},
    {"Get All", kHotkeyGetAll, MenuEnable::CanGet, MenuAction::GetAll, kNoWindow},
    {"Buy", kHotkeyBuy, MenuEnable::ShopOrTrader, MenuAction::Buy, kNoWindow},
    {"Sell", kHotkeySell, MenuEnable::ShopOrTrader, MenuAction::Sell, kNoWindow},
    {"Identify", kHotkeyIdentify, MenuEnable::NotGhost, MenuAction::Identify, kNoWindow},
    {"Chess", kNoHotkey, MenuEnable::Never, MenuAction::None, kNoWindow},
    {"Repair", kHotkeyRepair, MenuEnable::Always, MenuAction::Repair, kNoWindow},
    {"Trade", kHotkeyTrade, MenuEnable::SpecialTrader, MenuAction::Trade, kNoWindow},
};
constexpr EntryRow kViewRows[] = {
    {"Inventory", kHotkeyInventory, MenuEnable::Always, MenuAction::OpenWindow, kInventoryWindow},
    {"Skills", kHotkeySkills, MenuEnable::Always, MenuAction::OpenWindow, kSkillsWindow},
    {"Map", kHotkeyMap, MenuEnable::Always, MenuAction::OpenWindow, kMapWindow},
    {"Stats", kHotkeyStats, MenuEnable::Always, MenuAction::OpenWindow, kStatsWindow},
    {"Text Log", kHotkeyTextLog, MenuEnable::Always, MenuAction::OpenWindow, kTextLogWindow},
    {"Calendar", kHotkeyCalendar, MenuEnable::Always, MenuAction::OpenWindow, kCalendarWindow},
    {"Character", kHotkeyCharacter, MenuEnable::Always, MenuAction::OpenWindow, kCharacterWindow},
    {"Bank Account", kHotkeyBankAccount, MenuEnable::InBank, MenuAction::OpenBankAccount, kNoWindow},
    {"Party", kHotkeyParty, MenuEnable::Always, MenuAction::OpenWindow, kPartyWindow},
    {"Pets", kHotkeyPets, MenuEnable::Always, MenuAction::OpenWindow, kPetsWindow},
    {"Health Bars", kHotkeyHealthBars, MenuEnable::Never, MenuAction::None, kNoWindow},
};
// In the order of the titles, since the position here is the menu index.
constexpr std::span<const EntryRow> kEntryMenus[3] = {kDrevinRows, kActionRows, kViewRows};

using O = GameOptions;
// The last two numbers are the count of size rows and the toggle list. For the two Toggles rows
// the role and the 5 are fillers needed to reach the last field, where 0 picks the log text rows
// and 1 the snap rows. Sub-menu widths are stored by row position.
const MenuToggleEntry kOptionsRows[] = {
    {"Sound", SubmenuKind::SoundLevel},
    {"Music", SubmenuKind::MusicLevel},
    {"Music in background", SubmenuKind::None, &O::musicInBackground},
    {"Sounds in background", SubmenuKind::None, &O::soundInBackground},
    {"UI Scale", SubmenuKind::UiScale},
    {"Path Movement", SubmenuKind::None, &O::pathMovement},
    {"Log Text", SubmenuKind::Toggles, nullptr, FontRole::Screen, 5, 0},
    {"Keypad Control", SubmenuKind::None, &O::keypadControl},
    {"Clear Text Backgrounds", SubmenuKind::None, &O::clearText},
    {"Background Notifications", SubmenuKind::None, &O::backgroundNotifications},
    {"Color Own Name", SubmenuKind::None, &O::colorOwnName},
    {"Names on", SubmenuKind::None, &O::namesOn},
    {"On-Screen Feedback", SubmenuKind::None, &O::onScreenFeedback},
    {"Hotkeys", SubmenuKind::None, &O::hotkeys},
    {"Snap Windows", SubmenuKind::Toggles, nullptr, FontRole::Screen, 5, 1},
};
// The number on a Size row says how many of the size rows it offers, counted from "Base - 2".
const MenuToggleEntry kFontsRows[] = {
    {"Login Window Font", SubmenuKind::Font, nullptr, FontRole::Screen},
    {"Menu Bar Font", SubmenuKind::Font, nullptr, FontRole::Menu},
    {"UI Font", SubmenuKind::Font, nullptr, FontRole::Window},
    {"UI Font Size", SubmenuKind::Size, nullptr, FontRole::Window, 3},
    {"Feedback Font", SubmenuKind::Font, nullptr, FontRole::Message},
    {"Feedback Font Size", SubmenuKind::Size, nullptr, FontRole::Message, 5},
    {"Creature Font", SubmenuKind::Font, nullptr, FontRole::Name},
    {"Creature Font Size", SubmenuKind::Size, nullptr, FontRole::Name, 5},
    {"Chat Font", SubmenuKind::Font, nullptr, FontRole::Bubble},
    {"Chat Font Size", SubmenuKind::Size, nullptr, FontRole::Bubble, 5},
};

const SubmenuRow kLevelRows[] = {
    {"0 - Off", 0, nullptr}, {"1 - Low", 1, nullptr}, {"2", 2, nullptr}, {"3", 3, nullptr},     {"4", 4, nullptr},
    {"5", 5, nullptr},       {"6", 6, nullptr},       {"7", 7, nullptr}, {"8 - High", 8, nullptr},
};
const SubmenuRow kFontRows[] = {
    {"DejaVu Sans", 1, nullptr}, {"Lato Regular", 2, nullptr},   {"Raleway", 3, nullptr},
    {"Raleway Bold", 4, nullptr}, {"Apple Chancery", 5, nullptr}, {"Geneva", 6, nullptr},
    {"Noto Sans JP", 7, nullptr}, {"Yuji Boku", 8, nullptr},      {"Yuji Syuku", 9, nullptr},
};
// The order matters: a shorter list is cut from the front of this table, so new steps belong at
// the end.
const SubmenuRow kSizeRows[] = {
    {"Base - 2", 0, nullptr}, {"Base - 1", 1, nullptr}, {"Base", 2, nullptr},
    {"Base + 1", 3, nullptr}, {"Base + 2", 4, nullptr},
};
// The value is unused in toggle rows; each points to its own option instead.
const SubmenuRow kLogTextRows[] = {
    {"Enabled", 0, &O::logText},
    {"Split per character", 0, &O::logTextSplitPerCharacter},
};
const SubmenuRow kSnapRows[] = {
    {"Enabled", 0, &O::snapEnabled},
    {"Snap Horizontally", 0, &O::snapH},
    {"Snap Vertically", 0, &O::snapV},
    {"Snap to Corners", 0, &O::snapCorners},
};

MenuBarState g_bar;
// Whether the optional folder could be opened, read from the settings when
// the bar was built.
bool g_optionalPathUsable = false;

// Counts from the first call, not from program start. The blink uses differences between readings,
// so the starting point does not matter.
uint64_t WindowLibraryClockMs() {
    static sf::Clock& clock = KeptForLife<sf::Clock>();
    return static_cast<uint64_t>(clock.getElapsedTime().asMilliseconds());
}
bool LeftButtonHeld() { return sf::Mouse::isButtonPressed(sf::Mouse::Left); }
// Reached through a mutable reference, so the clock and the mouse test can be swapped, for example
// to drive the blink with chosen times.
MenuBarSeams g_seams = {WindowLibraryClockMs, LeftButtonHeld};

std::span<const SubmenuRow> RowsOf(const MenuToggleEntry& entry) {
    switch (entry.submenu) {
        case SubmenuKind::SoundLevel:
        case SubmenuKind::MusicLevel: return kLevelRows;
        case SubmenuKind::Font: return kFontRows;
        // Takes the first sizeRows steps. With 3, the UI font offers "Base - 2", "Base - 1" and
        // "Base"; with 5, the whole table. The count must not exceed the table's length.
        case SubmenuKind::Size: return std::span<const SubmenuRow>(kSizeRows, static_cast<size_t>(entry.sizeRows));
        case SubmenuKind::Toggles:
            if (entry.toggles == 0) return kLogTextRows;
            return kSnapRows;
        case SubmenuKind::UiScale:
        case SubmenuKind::None: break;
    }
    return {};
}

// Reserves room for "200%", the top of the scale's range. With a caption 50 wide and a percentage
// 30 wide, 50 + 140 + 30 + 40 is 260, above the floor of 200, and the panel becomes 280 wide.
float UiScalePanelWidth() {
    return std::max(200.0f, MenuTextWidth("UI Scale") + 140 + MenuTextWidth("200%") + 40) + 20;
}

// Comes to the widest label plus 40: the label is drawn 30 units in, after the tick, and 10 remain
// at the right. An entry without a sub-menu gives 20, a width SubmenuRect does not use.
float SubmenuWidth(const MenuToggleEntry& entry) {
    if (entry.submenu == SubmenuKind::UiScale) return UiScalePanelWidth();
    float widest = 0;
    for (const SubmenuRow& row : RowsOf(entry)) widest = std::max(widest, MenuTextWidth(row.label) + 20);
    return widest + 20;
}

// A row with a sub-menu needs 16 more units for its arrow. An Options label 100 wide with an arrow
// asks for 156: the text ends at 130 and the arrow starts at 138.
float ToggleMenuWidth(std::span<const MenuToggleEntry> rows) {
    float widest = 0;
    for (const MenuToggleEntry& row : rows)
        widest = std::max(widest, MenuTextWidth(row.label) + 20 + (row.submenu != SubmenuKind::None ? 16.0f : 0.0f));
    return widest + 20;
}

// Reads the player's state afresh on each call, except for the optional folder, whose flag stays
// as it was when the bar was built.
bool IsEnabled(MenuEnable rule) {
    const PlayerState& player = GetPlayerState();
    const NpcProximityFlags& at = player.proximity;
    switch (rule) {
        case MenuEnable::Always: return true;
        case MenuEnable::Never: return false;
        case MenuEnable::OptionalPath: return g_optionalPathUsable;
        case MenuEnable::CanGet: return !player.isGhost && IsItemUnderPlayer();
        case MenuEnable::ShopOrTrader: return at.inShop || at.atTrader;
        case MenuEnable::NotGhost: return !player.isGhost;
        case MenuEnable::SpecialTrader: return at.atSpecialTrader;
        case MenuEnable::InBank: return at.inBank;
    }
    return false;
}

AreaRect ButtonIn(const AreaRect& box, float dx, float dy, float w, float h) {
    return AreaRect{box.left + dx, box.top + dy, w, h};
}
}  // namespace

MenuBarState& GetMenuBarState() { return g_bar; }
MenuBarSeams& GetMenuBarSeams() { return g_seams; }
float MenuBarHeight() { return kMenuBarHeight; }

// Width at size 12 in the current menu font. Widths stored by BuildMenuBarFor keep the font of
// that moment, so they fit a new menu font only after another build.
float MenuTextWidth(const std::string& text) {
    const sf::Text shape(sf::String::fromUtf8(text.begin(), text.end()), GetMenuFont(), 12);
    return shape.getLocalBounds().width;
}

// Key 'G' gives "G" without a modifier, "CMD G" with the system modifier and "CTRL G" with any
// other. Key 0 without a modifier gives an empty label, which the drawing skips.
std::string HotkeyLabel(const HotkeySetting& hotkey) {
    const std::string letter = hotkey.key == 0 ? std::string() : std::string(1, static_cast<char>(hotkey.key));
    if (hotkey.modifier == kHotkeyNoModifier) return letter;
    if (hotkey.modifier == kHotkeySystem) return "CMD " + letter;
    return "CTRL " + letter;
}

void BuildMenuBarFor(float viewW, float viewH) {
    const SettingsRecord& settings = GetSettings();
    // Starting from a fresh state closes any open menu or dialog and drops a running blink along
    // with the old rows.
    g_bar = MenuBarState{};
    g_bar.viewW = viewW;
    g_bar.viewH = viewH;
    g_bar.pendingUiScale = GetUiScale();
    // Must be set before the refresh at the end of this function, which reads it for the optional
    // folder's row.
    g_optionalPathUsable = settings.useOptionalPath != 0 && !settings.optionalPath.empty();

    const char* titles[kMenuCount] = {"Drevin", "Action", "View", "Options", "Fonts"};
    float x = 0;
    for (int i = 0; i < kMenuCount; ++i) {
        MenuTitle& title = g_bar.titles[static_cast<size_t>(i)];
        title.text = titles[i];
        title.x = x;
        // Leaves 12 units on either side of the text, which is drawn at x + 12. Each title begins
        // where the one before it ends.
        title.width = MenuTextWidth(title.text) + 24;
        x += title.width;
    }

    for (int menu = 0; menu < 3; ++menu) {
        std::vector<MenuEntry>& entries = g_bar.entries[static_cast<size_t>(menu)];
        for (const EntryRow& row : kEntryMenus[menu]) {
            MenuEntry entry;
            entry.label = row.label;
            // The test for -1 has to come before the cast, which would turn it into a huge index.
            if (row.hotkey != kNoHotkey) entry.hotkeyLabel = HotkeyLabel(settings.hotkeys[static_cast<size_t>(row.hotkey)]);
            entry.rule = row.rule;
            entry.action = row.action;
            entry.window = row.window;
            entries.push_back(entry);
        }
    }
    // Spans, not copies: they stay valid because the tables live as long as the program.
    g_bar.toggleEntries = {std::span<const MenuToggleEntry>(kOptionsRows), std::span<const MenuToggleEntry>(kFontsRows)};

    float drevin = 0;
    for (const MenuEntry& entry : g_bar.entries[0]) drevin = std::max(drevin, MenuTextWidth(entry.label));
    g_bar.dropdownWidths[0] = drevin + 20;
    // "Action" and "View" share one width and one hotkey column.
    float labels = 0;
    float hotkeys = 0;
    for (int menu = 1; menu <= 2; ++menu) {
        for (const MenuEntry& entry : g_bar.entries[static_cast<size_t>(menu)]) {
            labels = std::max(labels, MenuTextWidth(entry.label));
            if (!entry.hotkeyLabel.empty()) hotkeys = std::max(hotkeys, MenuTextWidth(entry.hotkeyLabel));
        }
    }
    // The column is counted from the menu's left edge. With labels up to 80 wide and hotkeys up to
    // 40, it lies at 124 and the menu is 174 wide.
    g_bar.hotkeyColumn = labels + 44;
    g_bar.dropdownWidths[1] = g_bar.dropdownWidths[2] = labels + 44 + hotkeys + 10;
    g_bar.dropdownWidths[kOptionsMenu] = ToggleMenuWidth(kOptionsRows);
    g_bar.dropdownWidths[kFontsMenu] = ToggleMenuWidth(kFontsRows);
    // The widths are indexed by row without a bounds check, so a longer table needs an equally
    // long width array here and for the Fonts menu.
    for (size_t row = 0; row < std::size(kOptionsRows); ++row) g_bar.optionsSubmenuWidths[row] = SubmenuWidth(kOptionsRows[row]);
    for (size_t row = 0; row < std::size(kFontsRows); ++row) g_bar.fontsSubmenuWidths[row] = SubmenuWidth(kFontsRows[row]);
    // Gives the rows their enabled state before the first frame is drawn; later frames refresh it
    // again.
    RefreshMenuEnabled();
}

void RefreshMenuEnabled() {
    for (std::vector<MenuEntry>& entries : g_bar.entries)
        for (MenuEntry& entry : entries) entry.enabled = IsEnabled(entry.rule);
}

int MenuRowCount(int menu) {
    if (menu >= 0 && menu < 3) return static_cast<int>(g_bar.entries[static_cast<size_t>(menu)].size());
    // The Options and Fonts tables sit at 0 and 1 in toggleEntries, hence the 3 taken off the menu
    // index. An index of -1 falls through to 0 rows.
    if (menu == kOptionsMenu || menu == kFontsMenu) return static_cast<int>(g_bar.toggleEntries[static_cast<size_t>(menu - 3)].size());
    return 0;
}

AreaRect MenuRect(int menu) {
    if (menu < 0 || menu >= kMenuCount) return {};
    const MenuTitle& title = g_bar.titles[static_cast<size_t>(menu)];
    return AreaRect{title.x, kMenuBarHeight, g_bar.dropdownWidths[static_cast<size_t>(menu)],
                    static_cast<float>(MenuRowCount(menu)) * kMenuRowHeight};
}

// Returns null for the first three menus and for any index out of range. The open-sub-menu
// functions below rely on this and pass -1 when nothing is open.
const MenuToggleEntry* ToggleEntry(int menu, int row) {
    if (menu != kOptionsMenu && menu != kFontsMenu) return nullptr;
    const auto rows = g_bar.toggleEntries[static_cast<size_t>(menu - 3)];
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(row)];
}

SubmenuKind OpenSubmenuKind() {
    const MenuToggleEntry* entry = ToggleEntry(g_bar.openMenu, g_bar.openSubmenu);
    return entry == nullptr ? SubmenuKind::None : entry->submenu;
}

std::span<const SubmenuRow> OpenSubmenuRows() {
    const MenuToggleEntry* entry = ToggleEntry(g_bar.openMenu, g_bar.openSubmenu);
    return entry == nullptr ? std::span<const SubmenuRow>() : RowsOf(*entry);
}

int SubmenuRowCount() {
    const SubmenuKind kind = OpenSubmenuKind();
    // The scale panel has no rows in the tables but counts as one, so it can be hovered as row 0.
    if (kind == SubmenuKind::UiScale) return 1;
    return static_cast<int>(OpenSubmenuRows().size());
}

// The sub-menu touches the menu's right edge, with its top level with the row that opened it: for
// "UI Scale", the fifth Options row, four row heights below the bar. With no sub-menu open the
// rectangle is empty.
AreaRect SubmenuRect() {
    const SubmenuKind kind = OpenSubmenuKind();
    if (kind == SubmenuKind::None) return {};
    const AreaRect menu = MenuRect(g_bar.openMenu);
    const auto& widths = g_bar.openMenu == kOptionsMenu ? g_bar.optionsSubmenuWidths : g_bar.fontsSubmenuWidths;
    const float height =
        kind == SubmenuKind::UiScale ? kUiScalePanelHeight : static_cast<float>(SubmenuRowCount()) * kMenuRowHeight;
    return AreaRect{menu.left + menu.width, kMenuBarHeight + kMenuRowHeight * static_cast<float>(g_bar.openSubmenu),
                    widths[static_cast<size_t>(g_bar.openSubmenu)], height};
}

// Meaningful only while the scale panel is open. The panel's width formula leaves the track at
// least 122 units plus the width of "200%" while the menu font is unchanged, so SliderValueAt does
// not divide by zero.
SliderTrack UiScaleSliderTrack() {
    const AreaRect panel = SubmenuRect();
    return SliderTrack{panel.left + 10 + MenuTextWidth("UI Scale") + 8, panel.left + panel.width - 10 - 50};
}

AreaRect UiScalePanelApplyButton() {
    const AreaRect panel = SubmenuRect();
    return AreaRect{panel.left + panel.width - 10 - 50, panel.top + 26, 50, 18};
}

float SliderValueAt(float x) {
    const SliderTrack track = UiScaleSliderTrack();
    const float f = std::clamp((x - track.left) / (track.right - track.left), 0.0f, 1.0f);
    return std::round(f * 15) * 0.1f + 0.5f;
}

AreaRect UiScaleDialogRect() { return AreaRect{(g_bar.viewW - 280) / 2, (g_bar.viewH - 110) / 2, 280, 110}; }
// The two buttons are 80 wide with 12 between them and 54 on either side, which adds up to the
// dialog's 280.
AreaRect UiScaleDialogCancelButton() { return ButtonIn(UiScaleDialogRect(), 54, 76, 80, 22); }
AreaRect UiScaleDialogApplyButton() { return ButtonIn(UiScaleDialogRect(), 146, 76, 80, 22); }

// Starts the blink at phase 0, replacing any that is running. For a plain menu row subMenuRow must
// be -1; for a sub-menu row it is the menu row that opened the sub-menu.
void FlashMenuEntry(int menu, int row, int subMenuRow, int subRow) {
    g_bar.flash = MenuFlash{true, menu, row, subMenuRow, subRow, 0, g_seams.clockMs()};
}

void AdvanceMenuFlash() {
    MenuFlash& flash = g_bar.flash;
    if (!flash.active) return;
    // The phase comes from elapsed time, not from a frame count, so a slow frame may skip phases
    // but the blink keeps its length. After 80 ms, 80 / 35 gives phase 2, a dark one.
    flash.phase = static_cast<int>((g_seams.clockMs() - flash.startMs) / kFlashPeriodMs);
    if (flash.phase < kFlashPhases) return;
    // The menu stays open during the blink and is closed here, once phase 5 is reached. The
    // hovered rows are cleared too, so that the next menu does not open with an old row lit.
    g_bar.openMenu = g_bar.openSubmenu = g_bar.hoveredRow = g_bar.hoveredSubRow = -1;
    flash = MenuFlash{};
}
