/*
 * Wipes only the client's copies; nothing is sent, and equipment slots stay untouched.
 */
#include "actions/least_shell.h"

#include "state/game_state.h"

void ClearPlayerInventory() { PlayerInventory().fill(ItemSlot{}); }
void ClearBankContents() { BankContents().fill(ItemSlot{}); }
