#include "ui/windows/bank_account_window.h"

#include "ui/window_frame.h"

namespace {
FramedWindow g_window{kBankAccountWindow, {"Bank Account"}, {20, 300, 25}, 238, 577, {}, {}};
}  // namespace

void LayoutBankAccountWindow(float screenW, float screenH) {
    LayoutFramedWindow(g_window, screenW, screenH, {kBankAccountWindow, IsBankAccountWindowOpen, GetBankAccountWindowRect});
}
void HandleBankAccountWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawBankAccountWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawBankAccountWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsBankAccountWindowOpen() { return g_window.state.open; }
void SetBankAccountWindowOpen(bool show) { SetFramedWindowOpen(g_window, show); }
void SetBankAccountWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetBankAccountWindowRect() { return FramedWindowRect(g_window); }
bool BankAccountWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampBankAccountWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
void ResetBankAccountWindow() { ResetFramedWindow(g_window); }
