#include "world/world_view_window.h"

#include "ui/window_table.h"

namespace {
bool g_chatLineActive = false;
WalkRepeatTimers g_walkTimers;
}  // namespace

bool IsChatLineActive() { return g_chatLineActive; }
void SetChatLineActive(bool active) { g_chatLineActive = active; }

WalkRepeatTimers& GetWalkRepeatTimers() { return g_walkTimers; }

void SetWorldViewWindowPosition(float x, float y) { SetWindowPosition(kWorldViewWindow, x, y); }
WindowRect GetWorldViewWindowRect() { return GetWindowRect(kWorldViewWindow); }

void ResetWorldViewWindow() {
    SetWindowPosition(kWorldViewWindow, 0, 0);
    g_walkTimers = WalkRepeatTimers{};
}
