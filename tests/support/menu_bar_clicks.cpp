/*
 * Drives the client's menus by sending clicks to its window and judging from captured pixels
 * whether a panel is open. Positions come from this process's menu bar state, so its layout must
 * match the client's.
 */
#include "support/menu_bar_clicks.h"

#include <SFML/Graphics/Image.hpp>

#include "support/pixel_region.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "ui/screen/menu_bar_model.h"

namespace {
bool PanelShown(const sf::Image& image, const AreaRect& menu) {
    // The probe is the middle of the panel's bottom pixel row, which has to show the panel's light
    // grey.
    const sf::Color c = image.getPixel(static_cast<unsigned>(menu.left + menu.width / 2),
                                       static_cast<unsigned>(menu.top + menu.height - 1));
    return Near(c, 246, 246, 246, 2);
}
}  // namespace

bool MenusClosed(unsigned long window, const AreaRect& menu) {
    const sf::Image image = CaptureWindow(window);
    return image.getSize().x != 0 && !PanelShown(image, menu);
}

bool ChooseFromMenuBar(unsigned long window, int menu, int row, int timeoutMs) {
    const MenuTitle& title = GetMenuBarState().titles[static_cast<size_t>(menu)];
    SendClick(window, static_cast<int>(title.x + title.width / 2), 11);
    const AreaRect r = MenuRect(menu);
    if (!WaitUntil([&] { return !MenusClosed(window, r); }, timeoutMs)) return false;
    // Rows are 22 pixels high and the click goes to the middle of one: row 2 is hit at 2 * 22 + 11
    // = 55 below the panel's top.
    SendClick(window, static_cast<int>(r.left + 20), static_cast<int>(r.top + 22 * static_cast<float>(row) + 11));
    // The chosen row flashes before the menu closes and its action runs; a
    // row that ends the program leaves no window to read.
    return WaitUntil(
        [&] {
            const sf::Image image = CaptureWindow(window);
            return image.getSize().x == 0 || !PanelShown(image, r);
        },
        timeoutMs);
}
