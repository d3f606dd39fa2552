#pragma once
// The family of a window built on the frame (Layout<W>, Handle<W>Event,
// Draw<W>, Draw<W>SnapPreview, Is<W>Open, Set<W>Open, Set<W>Position,
// Get<W>Rect, <W>Contains, Clamp<W>, Reset<W>), written once for every such
// window: each member is the frame's function (ui/window_frame.h) on the
// window's one FramedWindow record, whose hooks add what the window does
// beyond the frame. Family() is the window's entry in the window family
// table.
//
// The window's own file binds its record to its id, and its header declares
// that binding and the names other modules call the family by:
//
//     party_window.cpp:
//         template <> FramedWindow& FramedWindowFamily<kPartyWindow>::Record() { return g_window; }
//     party_window.h:
//         template <> FramedWindow& FramedWindowFamily<kPartyWindow>::Record();
//         inline constexpr auto& SetPartyWindowOpen = FramedWindowFamily<kPartyWindow>::SetOpen;
//
// so the record stays the window's own: only these members reach it.
#include "state/window_families.h"
#include "ui/window_frame.h"

template <WindowId id>
class FramedWindowFamily {
public:
    static void Layout(float screenW, float screenH) {
        LayoutFramedWindow(Record(), screenW, screenH, {Record().id, IsOpen, GetRect});
    }
    static void HandleEvent(sf::RenderWindow& window, const WindowEvent& event) {
        HandleFramedWindowEvent(Record(), window, event);
    }
    static void Draw(sf::RenderTarget& target) { DrawFramedWindow(Record(), target); }
    static void DrawSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(Record(), target); }
    static bool IsOpen() { return Record().state.open; }
    static void SetOpen(bool show) { SetFramedWindowOpen(Record(), show); }
    static void SetPosition(float x, float y) { SetFramedWindowPosition(Record(), x, y); }
    static WindowRect GetRect() { return FramedWindowRect(Record()); }
    static bool Contains(ViewPoint point) { return FramedWindowContains(Record(), point); }
    static void Clamp(float screenW, float screenH) { ClampFramedWindow(Record(), screenW, screenH); }
    static void Reset() { ResetFramedWindow(Record()); }

    static WindowFamily Family() {
        return {
            .layout = Layout,
            .handleEvent = HandleEvent,
            .draw = Draw,
            .drawSnapPreview = DrawSnapPreview,
            .isOpen = IsOpen,
            .setOpen = SetOpen,
            .setPosition = SetPosition,
            .getRect = GetRect,
            .contains = Contains,
            .clamp = Clamp,
            .reset = Record().resetWithSession ? Reset : nullptr,
            .settingsWindow = Record().settingsWindow,
        };
    }

private:
    // Defined by the window's own file.
    static FramedWindow& Record();
};
