#pragma once
// Every slot of the pack or the bank gets item id 0, count 0 and list
// position 0.
void ClearPlayerInventory();
void ClearBankContents();
