#pragma once
// The family functions of the 17 in-game windows, by WindowId: the one way
// the game screen, the UI scale, the settings, the renderer, the player
// actions and the message handlers reach a window. The windows live above
// every one of these, so the table starts with entries that do nothing and
// start-up installs the real ones (BuildWindowFamilies, ui/windows; start-up
// stops while a window's entry still does nothing, shell/installed_services.h).
#include <array>

#include "platform/view_mapping.h"
#include "state/settings_record.h"
#include "state/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

struct WindowFamily {
    void (*layout)(float screenW, float screenH);
    void (*handleEvent)(sf::RenderWindow& window, const WindowEvent& event);
    void (*draw)(sf::RenderTarget& target);
    void (*drawSnapPreview)(sf::RenderTarget& target);
    bool (*isOpen)();          // the world view is always open
    void (*setOpen)(bool show);  // none for the world view, which is never closed
    void (*setPosition)(float x, float y);
    WindowRect (*getRect)();
    bool (*contains)(ViewPoint point);
    void (*clamp)(float screenW, float screenH);
    // Ends what a press of the window holds until its release (a held row or
    // button, a reorder drag, a held arrow or thumb, a title-bar drag, a held
    // walk) without acting on it: the game screen's rule for a release that
    // will not reach the window (ui/screen/game_screen.h, EndEveryPress).
    void (*endPress)();
    void (*reset)();  // the session reset's; none for the windows whose state lasts until the next layout
    SettingsWindow settingsWindow;  // where config.cfg keeps the window's place (and open flag)
    // Only the crafting window: shows the page of a skill (and category),
    // or closes for -1 and -1; and whether it was shown afresh since the
    // last look (taken once).
    void (*showPage)(int skillId, int category) = nullptr;
    bool (*takeReopened)() = nullptr;
};

struct WindowFamilyTable {
    std::array<WindowFamily, kWindowCount> windows;
};
// Entries that do nothing until start-up installs the windows; tests swap
// entries through SeamGuard.
WindowFamilyTable& GetWindowFamilies();
// Ids outside 0 to 16 give an entry whose functions do nothing.
const WindowFamily& GetWindowFamily(WindowId id);
// That entry, which every window holds until start-up installs the windows.
const WindowFamily& NoWindowFamily();

// The order in which entering the game screen lays the windows out (and so
// the order of WindowRectList).
inline constexpr WindowId kWindowLayoutOrder[kWindowCount] = {
    kWorldViewWindow,  kSkillsWindow,       kInventoryWindow, kIdentificationWindow, kBankAccountWindow,
    kSpecificSkillWindow, kPickupInventoryWindow, kShopBuyWindow, kShopSellWindow,   kCustomTradeWindow,
    kCharacterWindow,  kPartyWindow,        kPetsWindow,      kStatsWindow,          kTextLogWindow,
    kMapWindow,        kCalendarWindow,
};
