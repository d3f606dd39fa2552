/*
 * Keeps a fixed-capacity list of window entries and asks their callbacks for open flags and
 * rectangles at the time of the query, so moved windows need no new entry.
 */
#include "ui/window_rect_list.h"

#include <array>

namespace {
std::array<WindowRectEntry, kWindowCount> g_entries;
int g_count = 0;
}  // namespace

void ClearWindowRectList() { g_count = 0; }

void AddWindowRectEntry(const WindowRectEntry& entry) {
    if (g_count < kWindowCount) g_entries[static_cast<size_t>(g_count++)] = entry;
}

std::span<const WindowRectEntry> GetWindowRectList() {
    return std::span<const WindowRectEntry>(g_entries.data(), static_cast<size_t>(g_count));
}

int CollectOtherOpenRects(WindowId owner, std::span<WindowRect> out) {
    int written = 0;
    for (const WindowRectEntry& entry : GetWindowRectList()) {
        if (entry.owner == owner || entry.getRect == nullptr) continue;
        if (entry.isOpen != nullptr && !entry.isOpen()) continue;
        // A full buffer ends the walk, so the returned count never exceeds out's size.
        if (static_cast<size_t>(written) >= out.size()) break;
        out[static_cast<size_t>(written++)] = entry.getRect();
    }
    return written;
}
