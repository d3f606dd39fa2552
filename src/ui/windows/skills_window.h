#pragma once
// The skills window (window 1): the skills the player's class may use, with the player's level in each.
// Its rows and their clicks are not built yet: the window opens, moves, snaps, scales and keeps its place,
// and shows its title bar, close button and title only.
#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

void LayoutSkillsWindow(float screenW, float screenH);
void HandleSkillsWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawSkillsWindow(sf::RenderTarget& target);
void DrawSkillsWindowSnapPreview(sf::RenderTarget& target);
bool IsSkillsWindowOpen();
void SetSkillsWindowOpen(bool show);
void SetSkillsWindowPosition(float x, float y);
WindowRect GetSkillsWindowRect();
bool SkillsWindowContains(ViewPoint point);
void ClampSkillsWindow(float screenW, float screenH);
void ResetSkillsWindow();
