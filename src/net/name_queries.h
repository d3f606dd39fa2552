// Asking the server for the name of a player the client does not know yet.
// Main thread only.
#pragma once

#include "state/object_names.h"

// Sends the name query when the cache has no entry for the key or the entry
// is unknown, and marks the entry asked once the query went out; an asked
// entry sends nothing more until an answer or a reset. A query that could not
// be sent leaves the entry as it was, so the next need asks again.
void nw_AskObjectName(const ObjectKey& key);
