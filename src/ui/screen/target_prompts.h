#pragma once
// The Identify and Repair actions, which the hotkeys and the Action menu both
// start: the target mode the next click answers and the line that asks the
// player for it. Opening the pack for a repair is the caller's, since the two
// open and raise it differently. Main thread only.

// Target mode 251 and "Target a creature...".
void StartIdentifyTargeting();
// The repair target mode and "Target an item in your inventory for repair...".
void StartRepairTargeting();
