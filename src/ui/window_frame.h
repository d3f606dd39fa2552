#pragma once
// What every in-game window shares: its WindowState, the frame behaviour
// (close button, dragging by the title bar with snapping, clamping below the
// menu bar, the saved screen size) and the frame's drawing. A window keeps one
// FramedWindow record in its own file and adds only its content hooks; its
// family functions (Layout<W>, Handle<W>Event, Draw<W>, ...) are the
// functions below on that record (ui/framed_window_family.h). The world view
// window, which departs from the frame in several points, uses the drag
// helpers on its own state.
// All geometry is in UI units of the game view. Main thread only.
#include <SFML/Graphics/Color.hpp>

#include "platform/rect.h"
#include "platform/view_mapping.h"
#include "state/settings_record.h"
#include "state/window_id.h"
#include "ui/window_rect_list.h"
#include "ui/window_snap.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

inline constexpr float kTitleBarHeight = 14;
inline constexpr float kMenuBarLimit = 22;  // no window's top goes above the menu bar
inline constexpr float kCloseButtonRadius = 4;
inline constexpr float kCloseButtonHitRadiusSquared = 16;

struct WindowState {
    float x = 0;
    float y = 0;  // top of the title bar
    bool open = false;
    bool dragging = false;
    bool closeHover = false;
    float dragOffsetX = 0;  // pointer minus (x, y) when the drag began
    float dragOffsetY = 0;
    WindowSnapState snap;
    // The screen in UI units of the last layout, or of the last resize seen
    // while open; 0 = none (opening clamps to it only when known).
    float savedScreenW = 0;
    float savedScreenH = 0;
};

// Where a window sits after layout on a screen of W x H units:
// x = W - width - rightMargin, y = (H - centredHeight) / 2 + yOffset.
struct WindowPlace {
    float rightMargin = 20;
    float centredHeight = 300;
    float yOffset = 0;
};

// The title the frame draws at (x + 16, y + 1) in the window font; size 0 is
// the window text size. No title: the window's content draws its own.
struct WindowTitle {
    const char* text = nullptr;
    unsigned size = 0;
    sf::Color colour = sf::Color(38, 38, 38, 255);
};

// What a window's content adds to the frame; every hook may be left out.
struct WindowContentHooks {
    // The window's own fields back to their first values (and a size that
    // follows a picture): Layout<W> calls it before placing the window,
    // Reset<W> after emptying the frame's state.
    void (*resetContent)() = nullptr;
    // Drops what a press of the content holds (a held row or button, a
    // reorder drag): before Set<W>Open shows or hides the window, and when
    // the close button closes it.
    void (*letGo)() = nullptr;
    // What else a release that will not come ends, beyond what letGo drops
    // (the inventory's reorder drag, which showing keeps; the crafting
    // page's press; the text log's held arrow or thumb): End<W>Press calls
    // letGo, then this.
    void (*endPress)() = nullptr;
    // What else Set<W>Open adds, after letting go and before the frame shows
    // or hides the window.
    void (*setOpen)(bool show) = nullptr;
    // The close button. Left out, it lets go and calls
    // CloseFramedWindowByButton; a window with a close of its own calls that
    // instead.
    void (*close)() = nullptr;
    // A left press on the title bar, before the drag it starts.
    void (*titlePress)() = nullptr;
    // A left press on the content (not on the close button or the title bar).
    void (*press)(sf::RenderWindow& window, ViewPoint point) = nullptr;
    // Every pointer move while open, after the frame's own handling.
    void (*move)(sf::RenderWindow& window, ViewPoint point) = nullptr;
    // A left release while open, before the frame ends a drag.
    void (*release)(sf::RenderWindow& window, ViewPoint point) = nullptr;
    // Every other event while open (wheel, keys, text).
    void (*event)(sf::RenderWindow& window, const WindowEvent& event) = nullptr;
    // The body and the content, drawn between the title bar and the close button.
    void (*draw)(sf::RenderTarget& target, float x, float y) = nullptr;
};

// Each window fills it by name (.id = ..., .hooks = {.press = ...}), so two
// hooks of one signature can never be given in each other's places.
struct FramedWindow {
    WindowId id = kWorldViewWindow;
    SettingsWindow settingsWindow = kPlaySettingsWindow;  // where config.cfg keeps its place and open flag
    bool resetWithSession = true;  // false: no Reset<W>, the state lasts until the next layout
    WindowTitle title{};
    WindowPlace place{};
    float width = 0;
    float height = 0;  // includes the title bar
    WindowContentHooks hooks{};
    WindowState state{};
};

// Layout<W>: the content reset, closed, no drag, snap cleared, the saved
// screen size set, the default place for that size, clamped, and the entry
// registered.
void LayoutFramedWindow(FramedWindow& w, float screenW, float screenH, const WindowRectEntry& entry);
// Handle<W>Event: resizes, the close button, the title-bar drag with its snap,
// then the content hooks. A closed window ignores everything; presses and
// releases of any button but the left one are ignored as a whole.
void HandleFramedWindowEvent(FramedWindow& w, sf::RenderWindow& window, const WindowEvent& event);
// Draw<W>: nothing while closed; the title bar, the content, the close button
// and the title.
void DrawFramedWindow(const FramedWindow& w, sf::RenderTarget& target);
// Draw<W>SnapPreview: the snap target while the window is dragged towards one.
void DrawFramedWindowSnapPreview(const FramedWindow& w, sf::RenderTarget& target);
// Set<W>Open: the window lets go and adds its own, then open = show, close
// hover cleared; showing raises the window and clamps it to the saved screen
// size when one is known. Marks no settings change.
void SetFramedWindowOpen(FramedWindow& w, bool show);
// The close button's close: open and drag off, the settings marked changed.
void CloseFramedWindowByButton(FramedWindow& w);
// End<W>Press: a press of the window ends without acting, for a release
// that will not reach it (the quit dialog, a focus loss, a change of
// screen): the content lets go (letGo, then endPress), and a title-bar drag
// ends where the window is, without snapping.
void EndFramedWindowPress(FramedWindow& w);
// Set<W>Position: stored as given, without clamping.
void SetFramedWindowPosition(FramedWindow& w, float x, float y);
WindowRect FramedWindowRect(const FramedWindow& w);
// <W>Contains: all four edges inclusive; the open flag is not looked at.
bool FramedWindowContains(const FramedWindow& w, ViewPoint point);
// Clamp<W>: the whole width on the screen, the title bar between the menu bar
// and the bottom edge.
void ClampFramedWindow(FramedWindow& w, float screenW, float screenH);
// Reset<W>: every WindowState field zero or false, then the content reset;
// the list entry and the stacking order stay.
void ResetFramedWindow(FramedWindow& w);
// The size of a window whose body is one picture: the picture's width, and
// its height under the title bar. An empty picture leaves the size as it is.
void FitFramedWindowToBody(FramedWindow& w, const PixelRect& body);

// The pieces of the frame, also for the world view window.
void ClampWindowState(WindowState& state, float width, float screenW, float screenH);
// True when the drag snaps: Control held differs from the snap option, so
// Control turns snapping off when it is on and on when it is off.
bool IsSnappingActive();
// A press on the title bar (edges inclusive) starts a drag.
bool IsOnTitleBar(const WindowState& state, float width, ViewPoint point);
// The drag is owner's until its release, or until the game screen ends
// every press for a release that will not come (EndDragWhereItIs).
void BeginWindowDrag(WindowState& state, WindowId owner, ViewPoint point);
// Ends a drag where the window is, without snapping and without marking the
// settings: for a window that closes while it is dragged.
void EndDragWithoutMove(WindowState& state, WindowId owner);
// Ends a drag that its release will not end where the window is, without
// snapping; the settings are marked changed, as the window has moved.
void EndDragWhereItIs(WindowState& state, WindowId owner);
// A press of a window's content that lasts until its release (a scroll
// arrow held, a thumb dragged, a reorder drag) holds the pointer as a drag
// does, until its release or the end of every press.
void HoldPointerFor(WindowId owner);
void EndPointerHold(WindowId owner);
// The window whose drag (or hold) began last and has not ended; -1 none.
int GetDraggedWindow();
void ForgetDraggedWindow();
// The window follows the pointer, clamped to the current view; the snap is
// worked out against the other open windows (owner's own entry skipped).
void FollowWindowDrag(WindowState& state, WindowId owner, float width, float height, ViewPoint point);
// Ends a drag: onto the snap target when snapping is active, clamped; the
// snap cleared and the settings marked changed.
void EndWindowDrag(WindowState& state, float width);
// The preview rectangle's place, or false when nothing is to be drawn.
bool SnapPreviewPlace(const WindowState& state, float& x, float& y);
