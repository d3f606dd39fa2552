#pragma once
// WindowRectList: one entry per in-game window, appended by each window's
// layout in the order the game screen lays them out. A dragged window snaps
// against the rectangles of the other open entries. Main thread only.
#include <span>

#include "state/window_id.h"

struct WindowRectEntry {
    WindowId owner = kWorldViewWindow;  // the dragging window skips its own entry
    bool (*isOpen)() = nullptr;         // none: always open (the world view)
    WindowRect (*getRect)() = nullptr;
};

void ClearWindowRectList();
// Appends an entry; beyond one entry per window nothing more is kept.
void AddWindowRectEntry(const WindowRectEntry& entry);
std::span<const WindowRectEntry> GetWindowRectList();

// Fills out with the rectangles of every open entry but owner's, in list
// order; returns how many were written.
int CollectOtherOpenRects(WindowId owner, std::span<WindowRect> out);
