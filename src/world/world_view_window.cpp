#include "world/world_view_window.h"

#include "ui/window_table.h"
#include "world/chat_input_line.h"
#include "world/walking.h"

void SetWorldViewWindowPosition(float x, float y) { SetWindowPosition(kWorldViewWindow, x, y); }
WindowRect GetWorldViewWindowRect() { return GetWindowRect(kWorldViewWindow); }

bool IsInGameArea(ViewPoint point) {
    const WindowRect r = GetWorldViewWindowRect();
    return point.x >= r.x + 1 && point.x <= r.x + 513 && point.y >= r.y + 14 && point.y <= r.y + 526;
}

ViewPoint GameAreaOrigin() {
    const WindowRect r = GetWorldViewWindowRect();
    return ViewPoint{r.x + 1, r.y + 14};
}

bool IsWorldViewWindowDragging() { return false; }

void ResetWorldViewWindow() {
    SetWindowPosition(kWorldViewWindow, 0, 0);
    EndMouseWalkHold();
    ResetChatInputLine();
    GetWalkRepeatTimers() = WalkRepeatTimers{};
}
