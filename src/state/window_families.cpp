/*
 * Holds the table of window functions, filled at start with entries that do nothing, so that most
 * calls through it need no null check before the windows are installed. A lookup with an id out of
 * range falls back to the same entry.
 */
#include "state/window_families.h"

namespace {
// What an id outside 0 to 16, or a window not yet installed, reaches:
// nothing happens, nothing is open.
void NoLayout(float, float) {}
void NoEvent(sf::RenderWindow&, const WindowEvent&) {}
void NoDraw(sf::RenderTarget&) {}
bool NeverOpen() { return false; }
void NoOpen(bool) {}
void NoPosition(float, float) {}
WindowRect NoRect() { return {}; }
bool NoContains(ViewPoint) { return false; }
void NoPress() {}
// The last two pointers and reset are null here, so a caller has to test them before a call.
// settingsWindow must hold some value; index 0 says nothing about a real window.
constexpr WindowFamily kNoWindow = {
    .layout = NoLayout,
    .handleEvent = NoEvent,
    .draw = NoDraw,
    .drawSnapPreview = NoDraw,
    .isOpen = NeverOpen,
    .setOpen = NoOpen,
    .setPosition = NoPosition,
    .getRect = NoRect,
    .contains = NoContains,
    .clamp = NoLayout,
    .endPress = NoPress,
    .reset = nullptr,
    .settingsWindow = kPlaySettingsWindow,
    .showPage = nullptr,
    .takeReopened = nullptr,
};

WindowFamilyTable NothingInstalled() {
    WindowFamilyTable table;
    table.windows.fill(kNoWindow);
    return table;
}

WindowFamilyTable g_families = NothingInstalled();
}  // namespace

WindowFamilyTable& GetWindowFamilies() { return g_families; }

const WindowFamily& NoWindowFamily() { return kNoWindow; }

const WindowFamily& GetWindowFamily(WindowId id) {
    // Tested before the cast, which would turn a negative id into a huge index.
    if (id < 0 || id >= kWindowCount) return kNoWindow;
    return g_families.windows[static_cast<size_t>(id)];
}
