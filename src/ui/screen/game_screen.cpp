#include "ui/screen/game_screen.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <array>
#include <span>

#include "audio/playback_device.h"
#include "platform/kept_for_life.h"
#include "platform/window_event.h"
#include "state/settings_in_force.h"
#include "state/ui_scale.h"
#include "state/window_families.h"
#include "ui/game_view.h"
#include "ui/screen/apply_ui_scale.h"
#include "ui/screen/game_cursor.h"
#include "ui/screen/game_hotkeys.h"
#include "ui/screen/game_screen_picture.h"
#include "ui/screen/menu_bar.h"
#include "ui/screen/menu_bar_draw.h"
#include "ui/screen/quit_dialog.h"
#include "ui/screen/reconnect_notice.h"
#include "ui/window_frame.h"
#include "ui/window_rect_list.h"
#include "ui/window_stack.h"
#include "ui/windows/world_view_walking.h"
#include "ui/windows/world_view_window.h"

namespace {
const sf::Color kBackgroundTop(0, 0, 0, 255);
const sf::Color kBackgroundBottom(139, 0, 0, 255);

sf::VertexArray& Background() {
    static sf::VertexArray& strip = KeptForLife<sf::VertexArray>(sf::TriangleStrip, 4);
    return strip;
}

// The order as it was when the event came: a window that a handler opens
// (and so raises) must not make another window miss the event or see it twice.
void RouteToAllBottomUp(sf::RenderWindow& window, const WindowEvent& event) {
    const std::span<const WindowId> live = GetWindowZOrder();
    std::array<WindowId, kWindowCount> order{};
    const std::size_t count = std::min(live.size(), order.size());
    std::copy_n(live.begin(), count, order.begin());
    for (std::size_t i = 0; i < count; ++i) RouteWindowEvent(order[i], window, event);
}

void HandlePress(sf::RenderWindow& window, const WindowEvent& event) {
    if (HandleMenuBarEvent(window, event)) return;
    const ViewPoint point = MapToGameView(event.x, event.y);
    const auto order = GetWindowZOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const WindowId id = *it;
        if (!WindowContains(id, point)) continue;
        BringWindowToFront(id);
        RouteWindowEvent(id, window, event);
        return;
    }
    // Outside every window: the world view handles it but is not raised.
    RouteWindowEvent(kWorldViewWindow, window, event);
}
}  // namespace

void SetBackgroundSize(float width, float height) {
    sf::VertexArray& strip = Background();
    strip[0] = sf::Vertex(sf::Vector2f(0, 0), kBackgroundTop);
    strip[1] = sf::Vertex(sf::Vector2f(width, 0), kBackgroundTop);
    strip[2] = sf::Vertex(sf::Vector2f(0, height), kBackgroundBottom);
    strip[3] = sf::Vertex(sf::Vector2f(width, height), kBackgroundBottom);
}

void ResizeGameScreen(sf::RenderWindow& window, const WindowEvent& event) {
    HandleMenuBarEvent(window, event);
    SetGameView(window, event.width, event.height, GetUiScale());
    const GameViewSize view = GetGameViewSize();
    SetBackgroundSize(view.width, view.height);
    // Each window converts the pixel size to UI units itself.
    for (int id = 0; id < kWindowCount; ++id) RouteWindowEvent(static_cast<WindowId>(id), window, event);
}

// An id outside 0 to 16 reaches the family that does nothing and is never open.
void RouteWindowEvent(WindowId id, sf::RenderWindow& window, const WindowEvent& event) {
    GetWindowFamily(id).handleEvent(window, event);
}

bool WindowContains(WindowId id, ViewPoint point) {
    const WindowFamily& family = GetWindowFamily(id);
    return family.isOpen() && family.contains(point);
}

bool OpenMapWindow() {
    const OpenFlagSnapshot snapshot = TakeOpenFlagSnapshot();
    const WindowFamily& map = GetWindowFamily(kMapWindow);
    if (!map.isOpen()) map.setOpen(true);
    BringWindowToFront(kMapWindow);
    MarkSettingsChanged();
    RefrontOpenedWindows(snapshot);
    return true;
}

void EnterGameScreen(sf::RenderWindow& window) {
    const sf::Vector2u size = window.getSize();
    EnterGameScreenAt(window, size.x, size.y);
}

void EnterGameScreenAt(sf::RenderWindow& window, unsigned pixelWidth, unsigned pixelHeight) {
    SetAppliedUiScale(GetUiScale());
    SetGameView(window, pixelWidth, pixelHeight, GetUiScale());
    const GameViewSize view = GetGameViewSize();
    SetBackgroundSize(view.width, view.height);
    EndEveryPress();
    ClearWindowRectList();
    for (WindowId id : kWindowLayoutOrder) GetWindowFamily(id).layout(view.width, view.height);
    BuildMenuBar(window);
    ResetWindowZOrder();
    ForgetGameScreenPicture();
}

void EndEveryPress() {
    for (int id = 0; id < kWindowCount; ++id) GetWindowFamily(static_cast<WindowId>(id)).endPress();
    ForgetDraggedWindow();
}

void OpenQuitDialogOverGameScreen() {
    EndEveryPress();
    OpenQuitDialog();
}

void GameScreenEvents(sf::RenderWindow& window, const WindowEvent& event) {
    // The release of a button held while the focus goes reaches another program.
    if (event.kind == WindowEventKind::FocusLost) EndEveryPress();
    if (HandleQuitDialogEvent(window, event)) {
        // A release the dialog takes reaches no window: none may keep its
        // press for a later, unrelated release.
        if (event.kind == WindowEventKind::MouseButtonReleased) EndEveryPress();
        return;
    }
    const OpenFlagSnapshot snapshot = TakeOpenFlagSnapshot();
    switch (event.kind) {
        case WindowEventKind::Resized:
            ResizeGameScreen(window, event);
            break;
        case WindowEventKind::MouseButtonPressed:
            HandlePress(window, event);
            break;
        case WindowEventKind::KeyPressed:
            if (RunGameHotkey(event, snapshot)) return;  // each row re-fronts as its table says
            RouteWindowEvent(kWorldViewWindow, window, event);
            break;
        case WindowEventKind::MouseMoved:
            HandleMenuBarEvent(window, event);
            RouteToAllBottomUp(window, event);
            break;
        case WindowEventKind::MouseButtonReleased:
        case WindowEventKind::MouseWheelScrolled:
            RouteToAllBottomUp(window, event);
            break;
        default:
            RouteWindowEvent(kWorldViewWindow, window, event);
            break;
    }
    RefrontOpenedWindows(snapshot);
}

bool UpdateGameScreen(sf::RenderWindow& window) {
    UpdateHeldWalking(window);
    const bool worldView = UpdateWorldViewWindow();
    const bool timed = AdvanceGameScreenPicture();
    return worldView || timed;
}

void DrawGameScreenContents(sf::RenderTarget& target) {
    target.clear(sf::Color(0, 0, 0, 255));
    // Opaque over the cleared window: drawn without blending, the same
    // pixels for a fraction of the software driver's work (it need not read
    // what is under them).
    target.draw(Background(), sf::RenderStates(sf::BlendNone));
    for (WindowId id : GetWindowZOrder()) GetWindowFamily(id).draw(target);
    // Every preview above every window.
    for (int id = 0; id < kWindowCount; ++id) GetWindowFamily(static_cast<WindowId>(id)).drawSnapPreview(target);
    DrawMenuBar(target);
    DrawReconnectOverlay(target);
    if (IsQuitDialogOpen()) {
        const sf::Vector2f view = target.getView().getSize();
        DrawQuitDialog(target, view.x, view.y);
    }
}

void DrawGameScreen(sf::RenderWindow& window) {
    DrawGameScreenContents(window);
    if (IsWindowFocused()) DrawCursor(window);
    window.display();
}
