#include "ui/window_stack.h"

#include <algorithm>

#include "state/window_families.h"

namespace {
std::array<WindowId, kWindowCount> g_order{};
int g_count = 0;

bool IsWindowId(int id) { return id >= 0 && id < kWindowCount; }

// Only the crafting window tells whether it was shown afresh; the flag is
// read only for a window open before and after.
bool TakeReopened(WindowId id) {
    bool (*take)() = GetWindowFamily(id).takeReopened;
    return take != nullptr && take();
}
}  // namespace

void ResetWindowZOrder() {
    for (int id = 0; id < kWindowCount; ++id) g_order[static_cast<size_t>(id)] = static_cast<WindowId>(id);
    g_count = kWindowCount;
}

std::span<const WindowId> GetWindowZOrder() {
    return std::span<const WindowId>(g_order.data(), static_cast<size_t>(g_count));
}

void BringWindowToFront(WindowId id) {
    if (!IsWindowId(id)) return;
    const auto end = g_order.begin() + g_count;
    const auto found = std::find(g_order.begin(), end, id);
    if (found != end) {
        std::rotate(found, found + 1, end);
    } else if (g_count < kWindowCount) {
        g_order[static_cast<size_t>(g_count++)] = id;
    }
}

void RaiseWindow(WindowId id) { BringWindowToFront(id); }

OpenFlagSnapshot TakeOpenFlagSnapshot() {
    OpenFlagSnapshot snapshot{};
    for (int id = 1; id < kWindowCount; ++id)
        snapshot[static_cast<size_t>(id)] = GetWindowFamily(static_cast<WindowId>(id)).isOpen();
    return snapshot;
}

void RefrontOpenedWindows(const OpenFlagSnapshot& snapshot) {
    for (int id = 1; id < kWindowCount; ++id) {
        const WindowId window = static_cast<WindowId>(id);
        const bool wasOpen = snapshot[static_cast<size_t>(id)];
        if (!GetWindowFamily(window).isOpen()) continue;
        // The reopened flag is read only for a crafting window open before and after.
        if (!wasOpen || TakeReopened(window))
            BringWindowToFront(window);
    }
}
