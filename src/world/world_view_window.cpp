/*
 * Keeps the place, drag state and walk deadlines of the world view window, and draws its frame.
 * LayoutWorldViewWindow resets that state, centres and clamps the window, then registers its
 * rectangle. A left press on the title bar starts a drag, mouse moves carry it on and a release
 * ends it. Drawing and the hit tests read the same position, so they move together.
 */
#include "world/world_view_window.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "platform/window_event.h"
#include "ui/game_view.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
bool g_chatLineActive = false;
WalkRepeatTimers g_walkTimers;
WindowState g_state;

void FillRect(sf::RenderTarget& target, float x, float y, float w, float h, const sf::Color& colour) {
    sf::RectangleShape shape(sf::Vector2f(w, h));
    shape.setPosition(x, y);
    shape.setFillColor(colour);
    target.draw(shape);
}
}  // namespace

bool IsChatLineActive() { return g_chatLineActive; }
void SetChatLineActive(bool active) { g_chatLineActive = active; }

WalkRepeatTimers& GetWalkRepeatTimers() { return g_walkTimers; }

void LayoutWorldViewWindow(float screenW, float screenH) {
    ResetWorldViewWindow();
    // The reset has to come first, since it puts the position back to (0, 0). On a 1024 x 768
    // screen the centred place is x = (1024 - 514) / 2 = 255 and y = (768 - 549) / 2 = 109.5.
    g_state.x = (screenW - kWorldViewWindowWidth) / 2;
    g_state.y = (screenH - kWorldViewWindowHeight) / 2;
    ClampWorldViewWindow(screenW, screenH);
    // The function is registered rather than a rectangle, so a later call gives the place the
    // window has by then.
    AddWindowRectEntry({kWorldViewWindow, nullptr, GetWorldViewWindowRect});
}

void HandleWorldViewWindowEvent(sf::RenderWindow&, const WindowEvent& event) {
    switch (event.kind) {
        case WindowEventKind::Resized: {
            const GameViewSize size = ResizedViewSize(event.width, event.height);
            ClampWorldViewWindow(size.width, size.height);
            return;
        }
        case WindowEventKind::MouseButtonPressed: {
            const ViewPoint point = MapToGameView(event.x, event.y);
            if (event.button == kMouseLeft && IsOnTitleBar(g_state, kWorldViewWindowWidth, point))
                BeginWindowDrag(g_state, kWorldViewWindow, point);
            return;
        }
        case WindowEventKind::MouseButtonReleased:
            if (g_state.dragging) EndWindowDrag(g_state, kWorldViewWindowWidth);
            return;
        case WindowEventKind::MouseMoved:
            if (g_state.dragging)
                FollowWindowDrag(g_state, kWorldViewWindow, kWorldViewWindowWidth, kWorldViewWindowHeight,
                                 MapToGameView(event.x, event.y));
            return;
        default:
            return;
    }
}

void DrawWorldViewWindow(sf::RenderTarget& target) {
    const float x = g_state.x;
    const float y = g_state.y;
    DrawTitleBar(target, WindowRect{x, y, kWorldViewWindowWidth, kTitleBarHeight});
    // The grey body goes first and the rest is painted over it. The area ends at 14 + 512 = 526,
    // where the chat strip starts, and the strip ends at 548 of 549, which leaves a one-unit grey
    // border at the sides and the bottom.
    FillRect(target, x, y + 14, kWorldViewWindowWidth, 535, sf::Color(128, 128, 128));
    FillRect(target, x + 1, y + 14, 512, 512, sf::Color::Black);
    FillRect(target, x + 1, y + 526, 512, 22, sf::Color(160, 160, 160));
    FillRect(target, x + 1, y + 526, 512, 1, sf::Color::Black);
}

void DrawWorldViewWindowSnapPreview(sf::RenderTarget& target) {
    float x = 0;
    float y = 0;
    if (SnapPreviewPlace(g_state, x, y))
        DrawSnapPreview(target, WindowRect{x, y, kWorldViewWindowWidth, kWorldViewWindowHeight});
}

void SetWorldViewWindowPosition(float x, float y) {
    g_state.x = x;
    g_state.y = y;
}

WindowRect GetWorldViewWindowRect() {
    return WindowRect{g_state.x, g_state.y, kWorldViewWindowWidth, kWorldViewWindowHeight};
}

bool WorldViewWindowContains(ViewPoint point) {
    return point.x >= g_state.x && point.x <= g_state.x + kWorldViewWindowWidth && point.y >= g_state.y &&
           point.y <= g_state.y + kWorldViewWindowHeight;
}

void ClampWorldViewWindow(float screenW, float screenH) {
    ClampWindowState(g_state, kWorldViewWindowWidth, screenW, screenH);
}

bool IsInGameArea(ViewPoint point) {
    // These offsets match the black square in DrawWorldViewWindow and the corner from
    // GameAreaOrigin, so the three must change together. With the window at x = 255, the area runs
    // from 256 to 768.
    return point.x >= g_state.x + 1 && point.x <= g_state.x + 513 && point.y >= g_state.y + 14 &&
           point.y <= g_state.y + 526;
}

ViewPoint GameAreaOrigin() { return ViewPoint{g_state.x + 1, g_state.y + 14}; }

void ResetWorldViewWindow() {
    g_state = WindowState{};
    g_walkTimers = WalkRepeatTimers{};
}
