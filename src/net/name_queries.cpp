/*
 * Looks in the name cache first, so repeated calls for one key do not repeat the query.
 */
#include "net/name_queries.h"

#include "net/requests_queries.h"

void nw_AskObjectName(const ObjectKey& key) {
    const ObjectNameEntry* entry = FindObjectName(key);
    if (entry != nullptr && entry->state != kNameUnknown) return;
    if (nw_SendNameQuery(key.creatureId)) MarkObjectNameAsked(key);
}
