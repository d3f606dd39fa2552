#pragma once
// Moving a row to another place in its list: the pack and the bank are
// reordered in the client's copy at once (only the list positions change,
// never the slots), and the server is told the moved slot's new position
// with the checksum of the changed list. A container is only asked (its
// window sends the request); the server answers with the new order.
// Main thread only.
#include <cstdint>

// Pack slot 1 to 38 to place 1.. of the shown order (a place below 1 counts
// as 1, one at or past the end puts the row last). A slot without an item,
// or with a count of 0, does not move and nothing is sent. The local change
// stays when the request cannot be sent; the server's next copy replaces it.
// True when the request went out.
bool MoveInventoryItem(int slot, int place);
// The same over the bank account.
bool MoveBankItem(int slot, int place);
// Asks the server to move the container slot to the place, only while the
// open list is a container (not a corpse or a ground pile) and both are
// above 0. The copy of the container is left as it is.
bool MovePickupItem(int slot, int place);
