/*
 * Turns pointer and resize events into drags, clamps and closings of a framed window, and draws
 * the frame round its content. HandleFramedWindowEvent sends an event to the press, move or
 * release step: a title-bar press stores the pointer's offset, moves place the window and refresh
 * its snap, and the release puts it on the snap target. During a drag state.x and state.y stay the
 * unsnapped place, while state.snap holds the proposal that the preview shows. Title-bar drags and
 * content holds share g_draggedWindow, so one window at a time owns the pointer.
 */
#include "ui/window_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/window_event.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/settings_in_force.h"
#include "ui/game_view.h"
#include "ui/window_chrome.h"
#include "ui/window_stack.h"

namespace {
// Starting a drag or hold overwrites the previous owner.
int g_draggedWindow = -1;

// The circle's centre must match the one DrawFramedWindow passes to DrawCloseButton. With a
// squared radius of 16, a point 4 units to the side still hits, while one 3 across and 3 down (18)
// misses.
bool IsOnCloseButton(const WindowState& state, ViewPoint point) {
    const float dx = point.x - (state.x + 8);
    const float dy = point.y - (state.y + 7);
    return dx * dx + dy * dy <= kCloseButtonHitRadiusSquared;
}

bool IsButtonEvent(const WindowEvent& event) {
    return event.kind == WindowEventKind::MouseButtonPressed || event.kind == WindowEventKind::MouseButtonReleased;
}

void HandleLeftPress(FramedWindow& w, sf::RenderWindow& window, ViewPoint point) {
    // The button lies inside the title bar, so it is tested first; otherwise its press would start
    // a drag.
    if (IsOnCloseButton(w.state, point)) {
        if (w.hooks.close != nullptr) {
            w.hooks.close();
        } else {
            if (w.hooks.letGo != nullptr) w.hooks.letGo();
            CloseFramedWindowByButton(w);
        }
    } else if (IsOnTitleBar(w.state, w.width, point)) {
        if (w.hooks.titlePress != nullptr) w.hooks.titlePress();
        BeginWindowDrag(w.state, w.id, point);
    } else if (w.hooks.press != nullptr) {
        w.hooks.press(window, point);
    }
}

void HandleMove(FramedWindow& w, sf::RenderWindow& window, ViewPoint point) {
    // Hover is tested before the drag moves the window, so it refers to the place from before this
    // event. The move hook runs last and sees the new place.
    w.state.closeHover = IsOnCloseButton(w.state, point);
    if (w.state.dragging) FollowWindowDrag(w.state, w.id, w.width, w.height, point);
    if (w.hooks.move != nullptr) w.hooks.move(window, point);
}

void HandleLeftRelease(FramedWindow& w, sf::RenderWindow& window, ViewPoint point) {
    // The release hook still finds the drag flag and the pointer owner set, as EndWindowDrag
    // clears both afterwards.
    if (w.hooks.release != nullptr) w.hooks.release(window, point);
    if (w.state.dragging) EndWindowDrag(w.state, w.width);
}
}  // namespace

void ClampWindowState(WindowState& state, float width, float screenW, float screenH) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A 238-wide window on an 800-wide screen may have x from 0 to 562; one wider than
    // the screen is put at 0.
    state.x = std::clamp(state.x, 0.0f, std::max(screenW - width, 0.0f));
    state.y = std::clamp(state.y, kMenuBarLimit, std::max(screenH - kTitleBarHeight, kMenuBarLimit));
}

bool IsSnappingActive() {
    return IsControlDown() != (GetGameOptions().snapEnabled != 0);
}

bool IsOnTitleBar(const WindowState& state, float width, ViewPoint point) {
    return point.x >= state.x && point.x <= state.x + width && point.y >= state.y &&
           point.y <= state.y + kTitleBarHeight;
}

void BeginWindowDrag(WindowState& state, WindowId owner, ViewPoint point) {
    g_draggedWindow = owner;
    state.dragging = true;
    // Keeping the offset stops the window from jumping to the pointer. Pressed at 130 with x at
    // 100, it stores 30, so a pointer at 150 gives x = 120.
    state.dragOffsetX = point.x - state.x;
    state.dragOffsetY = point.y - state.y;
    state.snap = WindowSnapState{};
}

void FollowWindowDrag(WindowState& state, WindowId owner, float width, float height, ViewPoint point) {
    const GameViewSize view = GetGameViewSize();
    state.x = point.x - state.dragOffsetX;
    state.y = point.y - state.dragOffsetY;
    ClampWindowState(state, width, view.width, view.height);
    // Checked anew on each move, so pressing or releasing Control changes the snap in the middle
    // of a drag.
    if (!IsSnappingActive()) {
        state.snap = WindowSnapState{};
        return;
    }
    std::array<WindowRect, kWindowCount> others{};
    const int count = CollectOtherOpenRects(owner, others);
    const GameOptions& options = GetGameOptions();
    SnapLimits limits;
    limits.minY = kMenuBarLimit;
    limits.screenW = view.width;
    limits.screenH = view.height;
    limits.keepVisible = kTitleBarHeight;
    limits.horizontalOn = options.snapH != 0;
    limits.verticalOn = options.snapV != 0;
    limits.cornersOn = options.snapCorners != 0;
    // The previous snap goes in and is replaced by the result, which is how a target found earlier
    // gains its wider reach. The state's x and y are left unsnapped, so the pointer can still pull
    // the window away.
    state.snap = SnapWindowEdges(WindowRect{state.x, state.y, width, height},
                                 std::span<const WindowRect>(others.data(), static_cast<size_t>(count)), state.snap,
                                 limits);
}

void EndWindowDrag(WindowState& state, float width) {
    if (IsSnappingActive() && (state.snap.snappedX || state.snap.snappedY)) {
        // Each axis is taken on its own: with a snap on x alone, y stays where the pointer left
        // it.
        if (state.snap.snappedX) state.x = state.snap.snapX;
        if (state.snap.snappedY) state.y = state.snap.snapY;
        const GameViewSize view = GetGameViewSize();
        ClampWindowState(state, width, view.width, view.height);
    }
    state.snap = WindowSnapState{};
    MarkSettingsChanged();
    state.dragging = false;
    g_draggedWindow = -1;
}

void EndDragWithoutMove(WindowState& state, WindowId owner) {
    state.dragging = false;
    state.snap = WindowSnapState{};
    EndPointerHold(owner);
}

// Does nothing without a drag, so ending a press that moved no window marks no settings change.
void EndDragWhereItIs(WindowState& state, WindowId owner) {
    if (!state.dragging) return;
    EndDragWithoutMove(state, owner);
    MarkSettingsChanged();
}

void HoldPointerFor(WindowId owner) { g_draggedWindow = owner; }

void EndPointerHold(WindowId owner) {
    // The owner is compared so that one window ending its hold can't release a pointer that
    // another has taken since.
    if (g_draggedWindow == owner) g_draggedWindow = -1;
}

int GetDraggedWindow() { return g_draggedWindow; }
void ForgetDraggedWindow() { g_draggedWindow = -1; }

bool SnapPreviewPlace(const WindowState& state, float& x, float& y) {
    if (!state.dragging || !(state.snap.snappedX || state.snap.snappedY)) return false;
    x = state.snap.snappedX ? state.snap.snapX : state.x;
    y = state.snap.snappedY ? state.snap.snapY : state.y;
    // A target less than half a unit away on both axes gives no preview. x and y have been written
    // by then, so callers must go by the return value.
    return !(std::abs(x - state.x) < 0.5f && std::abs(y - state.y) < 0.5f);
}

void LayoutFramedWindow(FramedWindow& w, float screenW, float screenH, const WindowRectEntry& entry) {
    // First: the default place follows a size that the content may set.
    if (w.hooks.resetContent != nullptr) w.hooks.resetContent();
    w.state = WindowState{};
    w.state.savedScreenW = screenW;
    w.state.savedScreenH = screenH;
    // For example, a width of 238 and a margin of 20 on an 800-wide screen give x = 542. With a
    // centred height of 300, an offset of 25 and a height of 600, y is 175.
    w.state.x = screenW - w.width - w.place.rightMargin;
    w.state.y = (screenH - w.place.centredHeight) / 2 + w.place.yOffset;
    ClampFramedWindow(w, screenW, screenH);
    AddWindowRectEntry(entry);
}

void HandleFramedWindowEvent(FramedWindow& w, sf::RenderWindow& window, const WindowEvent& event) {
    if (!w.state.open) return;
    // Filtered before the switch, so other buttons reach neither the press and release hooks nor
    // the general event hook.
    if (IsButtonEvent(event) && event.button != kMouseLeft) return;
    switch (event.kind) {
        case WindowEventKind::Resized: {
            const GameViewSize size = ResizedViewSize(event.width, event.height);
            // The new size is kept for the clamp that SetFramedWindowOpen does later. The
            // content's event hook isn't told of a resize.
            w.state.savedScreenW = size.width;
            w.state.savedScreenH = size.height;
            ClampFramedWindow(w, size.width, size.height);
            return;
        }
        case WindowEventKind::MouseButtonPressed:
            HandleLeftPress(w, window, MapToGameView(event.x, event.y));
            return;
        case WindowEventKind::MouseMoved:
            HandleMove(w, window, MapToGameView(event.x, event.y));
            return;
        case WindowEventKind::MouseButtonReleased:
            HandleLeftRelease(w, window, MapToGameView(event.x, event.y));
            return;
        default:
            if (w.hooks.event != nullptr) w.hooks.event(window, event);
            return;
    }
}

void DrawFramedWindow(const FramedWindow& w, sf::RenderTarget& target) {
    if (!w.state.open) return;
    const float x = w.state.x;
    const float y = w.state.y;
    DrawTitleBar(target, WindowRect{x, y, w.width, kTitleBarHeight});
    if (w.hooks.draw != nullptr) w.hooks.draw(target, x, y);
    DrawCloseButton(target, ViewPoint{x + 8, y + 7}, kCloseButtonRadius, w.state.closeHover);
    if (w.title.text != nullptr) DrawWindowTitle(target, w.title.text, x, y, w.title.size, w.title.colour);
}

void DrawFramedWindowSnapPreview(const FramedWindow& w, sf::RenderTarget& target) {
    float x = 0;
    float y = 0;
    if (w.state.open && SnapPreviewPlace(w.state, x, y)) DrawSnapPreview(target, WindowRect{x, y, w.width, w.height});
}

void SetFramedWindowOpen(FramedWindow& w, bool show) {
    if (w.hooks.letGo != nullptr) w.hooks.letGo();
    // Runs before state.open changes, so the hook can still compare the old flag with the one
    // asked for.
    if (w.hooks.setOpen != nullptr) w.hooks.setOpen(show);
    w.state.open = show;
    w.state.closeHover = false;
    if (!show) {
        // A closed window sees no release, so a drag it was in ends here
        // rather than going on when the window opens again.
        if (w.state.dragging) EndDragWithoutMove(w.state, w.id);
        return;
    }
    RaiseWindow(w.id);
    // Without this test an unknown size of 0 by 0 would clamp the window to x = 0, y = 22 and lose
    // its place.
    if (w.state.savedScreenW > 0 && w.state.savedScreenH > 0)
        ClampFramedWindow(w, w.state.savedScreenW, w.state.savedScreenH);
}

void EndFramedWindowPress(FramedWindow& w) {
    if (w.hooks.letGo != nullptr) w.hooks.letGo();
    if (w.hooks.endPress != nullptr) w.hooks.endPress();
    EndDragWhereItIs(w.state, w.id);
}

// Doesn't call letGo itself: a close hook that ends here has to drop the content's press first, as
// HandleLeftPress does when there is no such hook.
void CloseFramedWindowByButton(FramedWindow& w) {
    w.state.open = false;
    EndDragWithoutMove(w.state, w.id);
    MarkSettingsChanged();
}

void SetFramedWindowPosition(FramedWindow& w, float x, float y) {
    w.state.x = x;
    w.state.y = y;
}

WindowRect FramedWindowRect(const FramedWindow& w) { return WindowRect{w.state.x, w.state.y, w.width, w.height}; }

bool FramedWindowContains(const FramedWindow& w, ViewPoint point) {
    return point.x >= w.state.x && point.x <= w.state.x + w.width && point.y >= w.state.y &&
           point.y <= w.state.y + w.height;
}

void ClampFramedWindow(FramedWindow& w, float screenW, float screenH) {
    ClampWindowState(w.state, w.width, screenW, screenH);
}

void ResetFramedWindow(FramedWindow& w) {
    // This also zeroes the saved screen size, so opening the window again doesn't clamp it until a
    // layout or resize has set a size.
    w.state = WindowState{};
    if (w.hooks.resetContent != nullptr) w.hooks.resetContent();
}

void FitFramedWindowToBody(FramedWindow& w, const PixelRect& body) {
    if (IsEmptyRect(body)) return;
    w.width = static_cast<float>(body.width);
    // A picture of 200 by 300 gives a window 200 wide and 314 high.
    w.height = static_cast<float>(body.height) + kTitleBarHeight;
}
