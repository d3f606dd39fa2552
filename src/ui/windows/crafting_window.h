#pragma once
// The specific skill (crafting) window (window 2): the page of one skill, its
// item types, spells, special attacks or categories. It opens only through
// OpenSpecificSkillWindow and closes through CloseSpecificSkillWindow, also
// from its close button; its title is the skill's name. Its item and
// category lists and their clicks are not built yet: the window opens, moves,
// snaps, scales and keeps its place, and shows its title bar, close button
// and title only.
#include <string>

#include "platform/view_mapping.h"
#include "ui/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

// Shows the page of a skill (999 "Miscellaneous") and a category (0 or 99 for
// all items), raises the window, clamps it to the saved screen size when
// known and marks the settings changed; (-1, -1) closes the window instead.
void OpenSpecificSkillWindow(int skillId, int category);
// Closed, no drag, no hover, no skill; the position stays. Marks no change.
void CloseSpecificSkillWindow();
// True once after every OpenSpecificSkillWindow: the game screen raises the
// window again when a click opened it anew while it was open.
bool TakeSpecificSkillWindowReopened();
// The skill shown (999 "Miscellaneous"), -1 none, and the chosen category.
int GetSpecificSkillWindowSkill();
int GetSpecificSkillWindowCategory();
// The title for a skill: its name, "Miscellaneous" for 999, "Unknown Skill"
// for any other id outside 0 to 32.
std::string SpecificSkillWindowTitle(int skillId);

void LayoutSpecificSkillWindow(float screenW, float screenH);
void HandleSpecificSkillWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawSpecificSkillWindow(sf::RenderTarget& target);
void DrawSpecificSkillWindowSnapPreview(sf::RenderTarget& target);
bool IsSpecificSkillWindowOpen();
// Showing opens the frame for the skill already chosen; hiding closes the
// window as CloseSpecificSkillWindow does.
void SetSpecificSkillWindowOpen(bool show);
void SetSpecificSkillWindowPosition(float x, float y);
WindowRect GetSpecificSkillWindowRect();
bool SpecificSkillWindowContains(ViewPoint point);
void ClampSpecificSkillWindow(float screenW, float screenH);
