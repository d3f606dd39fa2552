#pragma once
// (-1, -1) closes the window instead.
void OpenSpecificSkillWindow(int skillId, int category);
void CloseSpecificSkillWindow();
