/*
 * Keeps whether the quit dialog is shown and whether the player has confirmed, and turns input
 * into changes of those two flags. An event changes something only while the dialog is open;
 * confirming also closes the window, while cancelling just hides the panel. Hit tests and drawing
 * both take their rectangles from GeometryFor, so a click lands on the button the player sees as
 * long as both work from the same view size.
 */
#include "ui/screen/quit_dialog.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include "platform/key_codes.h"
#include "platform/rect.h"
#include "platform/view_mapping.h"
#include "platform/window_event.h"
#include "ui/dialog_drawing.h"
#include "world/fonts.h"

namespace {
bool g_open = false;
bool g_confirmed = false;

constexpr float kPanelWidth = 320;
constexpr float kPanelHeight = 110;
constexpr float kButtonWidth = 85;
constexpr float kButtonHeight = 26;

struct DialogGeometry {
    AreaRect panel;
    AreaRect cancel;
    AreaRect quit;
};

// Centres the panel and places the buttons relative to it, 20 units in from either side. In a 1024
// x 768 view the panel starts at (352, 329), Cancel spans x 372 to 457 and Quit 567 to 652, both
// from y 399.
DialogGeometry GeometryFor(float viewWidth, float viewHeight) {
    const float px = (viewWidth - kPanelWidth) / 2;
    const float py = (viewHeight - kPanelHeight) / 2;
    return DialogGeometry{AreaRect{px, py, kPanelWidth, kPanelHeight},
                          AreaRect{px + 20, py + 70, kButtonWidth, kButtonHeight},
                          AreaRect{px + 215, py + 70, kButtonWidth, kButtonHeight}};
}

// The flag is set before the window closes, so code that finds the window closed also finds the
// quit confirmed.
void Quit(sf::RenderWindow& window) {
    ConfirmQuit();
    window.close();
}

void DrawBox(sf::RenderTarget& target, const AreaRect& r, const sf::Color& fill, float outline) {
    DrawFilledRect(target, r.left, r.top, r.width, r.height, fill, kDialogFrameColour, outline);
}

// Centres the label by its measured width: one 45 wide in an 85 wide button starts 20 units in.
// The top is taken as given.
void DrawLabel(sf::RenderTarget& target, const char* label, float left, float width, float top) {
    sf::Text text(label, GetScreenFont(), 15);
    text.setFillColor(kDialogLabelColour);
    text.setPosition(left + (width - text.getLocalBounds().width) / 2, top);
    target.draw(text);
}
}  // namespace

void ResetQuitDialog() {
    g_confirmed = false;
    g_open = false;
}

void OpenQuitDialog() { g_open = true; }
bool IsQuitDialogOpen() { return g_open; }

void ConfirmQuit() {
    g_confirmed = true;
    g_open = false;
}

bool IsQuitConfirmed() { return g_confirmed; }

bool HandleQuitDialogEvent(sf::RenderWindow& window, const WindowEvent& event) {
    // A resize goes on to the caller even while the dialog is open.
    if (!g_open || event.kind == WindowEventKind::Resized) return false;
    switch (event.kind) {
        case WindowEventKind::MouseButtonPressed: {
            // Other mouse buttons do nothing here but still count as consumed, so they can't act
            // on what lies behind.
            if (event.button != kMouseLeft) return true;
            // The event carries window pixels while the geometry is in view units, so the point is
            // mapped before the test.
            const ViewPoint point = MapPixelToView(window, event.x, event.y);
            const sf::Vector2f view = window.getView().getSize();
            const DialogGeometry geometry = GeometryFor(view.x, view.y);
            if (ContainsHalfOpen(geometry.quit, point.x, point.y))
                Quit(window);
            else if (ContainsHalfOpen(geometry.cancel, point.x, point.y))
                g_open = false;
            // A click beside both buttons is swallowed too and leaves the dialog open.
            return true;
        }
        case WindowEventKind::MouseMoved:
            return false;
        case WindowEventKind::KeyPressed:
            if (event.key == kKeySpace || event.key == kKeyEnter)
                Quit(window);
            else if (event.key == kKeyEscape)
                g_open = false;
            // Keys without a meaning here are consumed as well, which keeps hotkeys from firing
            // behind the dialog.
            return true;
        default:
            return true;
    }
}

// Doesn't look at the open flag; the caller decides when to draw. The shade goes first because
// each later box and label is painted over it.
void DrawQuitDialog(sf::RenderTarget& target, float viewWidth, float viewHeight) {
    const DialogGeometry geometry = GeometryFor(viewWidth, viewHeight);
    DrawBox(target, AreaRect{0, 0, viewWidth, viewHeight}, kDialogShadeColour, 0);
    DrawBox(target, geometry.panel, kDialogPanelColour, 2);
    DrawLabel(target, "Quit Drevin Client?", geometry.panel.left, kPanelWidth, geometry.panel.top + 18);
    DrawBox(target, geometry.cancel, kDialogButtonColour, 1);
    DrawLabel(target, "Cancel", geometry.cancel.left, kButtonWidth, geometry.cancel.top + 1);
    DrawBox(target, geometry.quit, kDialogButtonColour, 1);
    DrawLabel(target, "Quit", geometry.quit.left, kButtonWidth, geometry.quit.top + 1);
}
