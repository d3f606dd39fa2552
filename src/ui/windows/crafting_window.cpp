#include "ui/windows/crafting_window.h"

#include "shell/settings/settings.h"
#include "ui/window_table.h"

void OpenSpecificSkillWindow(int skillId, int category) {
    if (skillId == -1 && category == -1) {
        SetWindowOpen(kSpecificSkillWindow, false);
        return;
    }
    SetWindowOpen(kSpecificSkillWindow, true);  // raises it too
    // Its open state and place are saved with the settings.
    MarkSettingsChanged();
}

void CloseSpecificSkillWindow() { ResetWindow(kSpecificSkillWindow); }
