/*
 * Shows or resets one window; only both values at -1 close it, so (5, -1) opens.
 */
#include "ui/specific_skill_window.h"
#include "ui/window_table.h"
void OpenSpecificSkillWindow(int skillId, int category) {
    SetWindowOpen(kSpecificSkillWindow, !(skillId == -1 && category == -1));
}
void CloseSpecificSkillWindow() { ResetWindow(kSpecificSkillWindow); }
