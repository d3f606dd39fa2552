#pragma once
// Puts the records of one game session back to their empty state, so that
// the next login starts clean. Main thread only.
void ResetSession();
// The 15 equipment slots become 0 (nothing worn); the dispatcher also calls
// it just before it applies an equipment-slots message.
void ClearEquipmentSlots();
// The 33 skill levels become 0; also just before a skill-levels message.
void ClearSkillLevels();
