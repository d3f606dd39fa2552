// The building revisions of each world update: the client asks the server
// about every building whose revision changed or that came back into the list.
#pragma once

#include <vector>

#include "state/building_revisions.h"

// Called by the world update once per update with its revision list.
void SyncIdRevisions(const std::vector<BuildingRevision>& revisions);
