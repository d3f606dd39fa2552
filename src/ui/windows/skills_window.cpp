#include "ui/windows/skills_window.h"

#include "ui/window_frame.h"

namespace {
// The height follows the rows once they are drawn; 200 of body before that.
constexpr float kInitialHeight = 214;

FramedWindow g_window{kSkillsWindow, {"Skills"}, {20, 300, 0}, 152, kInitialHeight, {}, {}};
}  // namespace

void LayoutSkillsWindow(float screenW, float screenH) {
    g_window.height = kInitialHeight;
    LayoutFramedWindow(g_window, screenW, screenH, {kSkillsWindow, IsSkillsWindowOpen, GetSkillsWindowRect});
}
void HandleSkillsWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawSkillsWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawSkillsWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsSkillsWindowOpen() { return g_window.state.open; }
void SetSkillsWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetSkillsWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetSkillsWindowRect() { return FramedWindowRect(g_window); }
bool SkillsWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampSkillsWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetSkillsWindow() {
    ResetFramedWindow(g_window);
    g_window.height = kInitialHeight;
}
