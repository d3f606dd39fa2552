#pragma once
// The click on the world that completes a pending target mode.
//
// The completions themselves (target and map actions, chopping and mining,
// whispers, gives and bank transfers to the clicked player) are not built
// yet: a click on the world only ends the pending mode, and a forced click
// (a right click, or Alt with nothing pending) does nothing.
#include <cstdint>

// The modes that want a creature: 2, 9, 214, 215 to 240, 242 to 251, 253 to
// 284, 1003 and 1004 (not the cell spells 241 and 252).
bool IsClickTargetMode(int32_t mode);

// cell is the screen cell 0 to 251 picked under the click, or -1 for none.
void CompleteTargetMode(int32_t cell, bool forced);
