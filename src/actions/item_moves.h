#pragma once
// Moving a row to another place in its list window by a Shift-drag: the
// pack and the bank are reordered in the client's copy and the server is
// told the moved slot's new position with the checksum of the reordered
// list; a container is only asked to reorder, and answers with its new
// contents. The order is each slot's list position; slots never move. Main
// thread only.
#include <cstdint>

// Slot 1 to 38 holding an item; place is the 1-based place in the shown
// order that the row is to take (below 1 counts as first, beyond the last
// as last). The client's copy changes only when the request went out; true
// then.
bool MoveInventoryItem(int slot, int place);
bool MoveBankItem(int slot, int place);
// Asks the server to move the container slot to the place, only while the
// open list is a container (not a corpse or a ground pile) and both are
// above 0. The copy of the container is left as it is.
bool MovePickupItem(int slot, int place);
