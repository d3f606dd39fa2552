#pragma once
// WindowZOrder: the stacking order of the 17 in-game windows, bottom first.
// Drawing walks it upward, press hit tests downward. Main thread only.
#include <array>
#include <span>

#include "state/window_id.h"

// Empties the order and puts 0, 1, ..., 16 in it (16 on top).
void ResetWindowZOrder();
std::span<const WindowId> GetWindowZOrder();
// Moves id to the top (appends it when it was missing); ids outside 0 to 16
// are ignored.
void BringWindowToFront(WindowId id);
// The same; every Set<W>Open that shows a window calls it.
void RaiseWindow(WindowId id);

// Is<W>Open of the windows 1 to 16, taken before an event is handled (entry 0 unused).
using OpenFlagSnapshot = std::array<bool, kWindowCount>;
OpenFlagSnapshot TakeOpenFlagSnapshot();
// Raises, in ascending id order, each window that is open now and was closed
// in the snapshot, so of several windows opened by one event the highest id
// ends on top; the crafting window also when it was opened again while open.
void RefrontOpenedWindows(const OpenFlagSnapshot& snapshot);
