#pragma once
// The bank account window (window 5): the banked gold and items.
// Its rows, buttons and reordering are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutBankAccountWindow(float screenW, float screenH);
void HandleBankAccountWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawBankAccountWindow(sf::RenderTarget& target);
void DrawBankAccountWindowSnapPreview(sf::RenderTarget& target);
bool IsBankAccountWindowOpen();
void SetBankAccountWindowOpen(bool show);
void SetBankAccountWindowPosition(float x, float y);
WindowRect GetBankAccountWindowRect();
bool BankAccountWindowContains(ViewPoint point);
void ClampBankAccountWindow(float screenW, float screenH);
void ResetBankAccountWindow();
