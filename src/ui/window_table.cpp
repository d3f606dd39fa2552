/*
 * Keeps a rectangle and an open flag per window id, with a separate array for the stacking order.
 * Opening a window also raises it, even if it was open already; closing or resetting leaves its
 * position and rank alone. Ids out of range are ignored or get a default answer.
 */
#include "ui/window_table.h"

#include <algorithm>
#include <array>

namespace {
struct WindowState {
    WindowRect rect;
    bool open = false;
};
std::array<WindowState, kWindowCount> g_windows;
std::array<int, kWindowCount> g_stacking = [] {
    std::array<int, kWindowCount> order{};
    for (int i = 0; i < kWindowCount; ++i) order[static_cast<size_t>(i)] = i;
    return order;
}();

bool ValidId(int id) { return id >= 0 && id < kWindowCount; }
}  // namespace

void RaiseWindow(int id) {
    if (!ValidId(id)) return;
    auto it = std::find(g_stacking.begin(), g_stacking.end(), id);
    // The array holds each id once, so the search succeeds for a valid id. Raising 1 in 0, 1, 2, 3
    // gives 0, 2, 3, 1.
    std::rotate(it, it + 1, g_stacking.end());
}

void SetWindowOpen(int id, bool open) {
    if (!ValidId(id)) return;
    g_windows[static_cast<size_t>(id)].open = open;
    if (open) RaiseWindow(id);
}

bool IsWindowOpen(int id) { return ValidId(id) && g_windows[static_cast<size_t>(id)].open; }

void SetWindowPosition(int id, float x, float y) {
    if (!ValidId(id)) return;
    g_windows[static_cast<size_t>(id)].rect.x = x;
    g_windows[static_cast<size_t>(id)].rect.y = y;
}

WindowRect GetWindowRect(int id) { return ValidId(id) ? g_windows[static_cast<size_t>(id)].rect : WindowRect{}; }

void ResetWindow(int id) {
    if (!ValidId(id)) return;
    g_windows[static_cast<size_t>(id)].open = false;
}

const int* GetStackingOrder() { return g_stacking.data(); }
