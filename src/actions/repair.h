#pragma once
// The repair of one pack item, chosen by a click on its inventory row while
// the repair target mode waits: which items can be repaired, whether the
// item needs it, whether the player has the skill, and the tool and forge
// that the repair takes. The server does the repair. Main thread only.

// Pack row 0 to 38 (0 is the gold and cannot be repaired); a row outside
// does nothing. Every refusal is one message.
void RepairInventoryRow(int packRow);
