/*
 * Sizes the window's view in UI units and stretches a four-vertex gradient strip over it, both on
 * entering the screen and on each resize that gets past the quit dialog. Each frame then clears
 * the target, draws that strip and puts the quit dialog on top while it is open. The strip is
 * shared state, so the view has to be fitted once before the first drawing.
 */
#include "ui/game_screen.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Graphics/View.hpp>

#include "platform/kept_for_life.h"
#include "platform/window_event.h"
#include "shell/settings/ui_scale.h"
#include "ui/quit_dialog.h"

namespace {
const sf::Color kBackgroundTop(0, 0, 0, 255);
const sf::Color kBackgroundBottom(139, 0, 0, 255);

// Built at the first call, not at static initialisation. Until SetBackgroundSize runs, all four
// vertices lie at (0, 0) and the strip covers nothing.
sf::VertexArray& Background() {
    static sf::VertexArray& strip = KeptForLife<sf::VertexArray>(sf::TriangleStrip, 4);
    return strip;
}

}  // namespace

// Black at the top, dark red at the bottom, over the whole view.
void SetBackgroundSize(float width, float height) {
    sf::VertexArray& strip = Background();
    // The order is top left, top right, bottom left, bottom right: a strip joins 0-1-2 and 1-2-3,
    // which together fill the rectangle.
    strip[0] = sf::Vertex(sf::Vector2f(0, 0), kBackgroundTop);
    strip[1] = sf::Vertex(sf::Vector2f(width, 0), kBackgroundTop);
    strip[2] = sf::Vertex(sf::Vector2f(0, height), kBackgroundBottom);
    strip[3] = sf::Vertex(sf::Vector2f(width, height), kBackgroundBottom);
}

namespace {
void FitViewToWindow(sf::RenderWindow& window, unsigned width, unsigned height) {
    // The view is in UI units: window pixels divided by the UI scale.
    const float scale = GetUiScale();
    // For example, 1600 pixels at scale 2 give a view 800 units wide.
    const float w = static_cast<float>(width) / scale;
    const float h = static_cast<float>(height) / scale;
    window.setView(sf::View(sf::FloatRect(0, 0, w, h)));
    SetBackgroundSize(w, h);
}
}  // namespace

void EnterGameScreen(sf::RenderWindow& window) {
    const sf::Vector2u size = window.getSize();
    FitViewToWindow(window, size.x, size.y);
}

void GameScreenEvents(sf::RenderWindow& window, const WindowEvent& event) {
    if (HandleQuitDialogEvent(window, event)) return;
    if (event.kind == WindowEventKind::Resized) FitViewToWindow(window, event.width, event.height);
}

void UpdateGameScreen(sf::RenderWindow&) {}

void DrawGameScreenContents(sf::RenderTarget& target) {
    target.clear(sf::Color(0, 0, 0, 255));
    target.draw(Background());
    if (IsQuitDialogOpen()) {
        // The size comes from the target's current view, so the dialog is laid out in the same
        // units as the background.
        const sf::Vector2f view = target.getView().getSize();
        DrawQuitDialog(target, view.x, view.y);
    }
}

void DrawGameScreen(sf::RenderWindow& window) {
    DrawGameScreenContents(window);
    // Stays out of DrawGameScreenContents because a plain render target has no display call.
    window.display();
}
