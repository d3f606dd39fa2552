/*
 * Keeps the one revision table; clearing marks each building as not listed.
 */
#include "state/building_revisions.h"

namespace {
IdRevisionTable g_revisions{};
}

IdRevisionTable& GetIdRevisionTable() { return g_revisions; }
void ClearIdRevisions() { g_revisions.fill(0); }
