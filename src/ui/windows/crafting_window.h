#pragma once
// The crafting (specific-skill) window's entry points that the skills and the
// settings call. The window's recipe list and its drawing are not built
// yet: opening it only marks it open.

// Opens the window for a skill and a category (0 or 99), raises it to the top
// and marks the settings as changed; (-1, -1) closes the window instead.
void OpenSpecificSkillWindow(int skillId, int category);
// Closes and resets the window.
void CloseSpecificSkillWindow();
