#pragma once
// The family of a window built on the frame (Layout<W>, Handle<W>Event,
// Draw<W>, Draw<W>SnapPreview, Is<W>Open, Set<W>Open, Set<W>Position,
// Get<W>Rect, <W>Contains, Clamp<W>, End<W>Press, Reset<W>), written once
// for every such window: each is the frame's function (ui/window_frame.h)
// on the window's one FramedWindow record, whose hooks add what the window
// does beyond the frame. FramedWindowFamily<id>() is the window's entry in
// the window family table.
//
// The window's own file binds its record to its id, and its header declares
// that binding and the names other modules call the family by:
//
//     party_window.cpp:
//         template <> FramedWindow& FramedWindowRecord<kPartyWindow>() { return g_window; }
//     party_window.h:
//         template <> FramedWindow& FramedWindowRecord<kPartyWindow>();
//         inline constexpr auto& SetPartyWindowOpen = FramedSetOpen<kPartyWindow>;
//
// A window bound twice, or not at all, fails to link.
#include "state/window_families.h"
#include "ui/window_frame.h"

// Defined by the window's own file.
template <WindowId id>
FramedWindow& FramedWindowRecord();

template <WindowId id>
bool FramedIsOpen() {
    return FramedWindowRecord<id>().state.open;
}
template <WindowId id>
WindowRect FramedGetRect() {
    return FramedWindowRect(FramedWindowRecord<id>());
}
template <WindowId id>
void FramedLayout(float screenW, float screenH) {
    FramedWindow& record = FramedWindowRecord<id>();
    LayoutFramedWindow(record, screenW, screenH, {record.id, FramedIsOpen<id>, FramedGetRect<id>});
}
template <WindowId id>
void FramedHandleEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(FramedWindowRecord<id>(), window, event);
}
template <WindowId id>
void FramedDraw(sf::RenderTarget& target) {
    DrawFramedWindow(FramedWindowRecord<id>(), target);
}
template <WindowId id>
void FramedDrawSnapPreview(sf::RenderTarget& target) {
    DrawFramedWindowSnapPreview(FramedWindowRecord<id>(), target);
}
template <WindowId id>
void FramedSetOpen(bool show) {
    SetFramedWindowOpen(FramedWindowRecord<id>(), show);
}
template <WindowId id>
void FramedSetPosition(float x, float y) {
    SetFramedWindowPosition(FramedWindowRecord<id>(), x, y);
}
template <WindowId id>
bool FramedContains(ViewPoint point) {
    return FramedWindowContains(FramedWindowRecord<id>(), point);
}
template <WindowId id>
void FramedClamp(float screenW, float screenH) {
    ClampFramedWindow(FramedWindowRecord<id>(), screenW, screenH);
}
template <WindowId id>
void FramedEndPress() {
    EndFramedWindowPress(FramedWindowRecord<id>());
}
template <WindowId id>
void FramedReset() {
    ResetFramedWindow(FramedWindowRecord<id>());
}

template <WindowId id>
WindowFamily FramedWindowFamily() {
    const FramedWindow& record = FramedWindowRecord<id>();
    return {
        .layout = FramedLayout<id>,
        .handleEvent = FramedHandleEvent<id>,
        .draw = FramedDraw<id>,
        .drawSnapPreview = FramedDrawSnapPreview<id>,
        .isOpen = FramedIsOpen<id>,
        .setOpen = FramedSetOpen<id>,
        .setPosition = FramedSetPosition<id>,
        .getRect = FramedGetRect<id>,
        .contains = FramedContains<id>,
        .clamp = FramedClamp<id>,
        .endPress = FramedEndPress<id>,
        .reset = record.resetWithSession ? FramedReset<id> : nullptr,
        .settingsWindow = record.settingsWindow,
    };
}
