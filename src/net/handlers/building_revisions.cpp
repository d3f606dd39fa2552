#include "net/handlers/building_revisions.h"

#include <array>

#include "net/requests_queries.h"

namespace {
// Revisions 254 and 255 both read 255, so the stored value never wraps to 0.
uint8_t StoredRevision(uint8_t revision) { return revision >= 254 ? 255 : static_cast<uint8_t>(revision + 1); }
}  // namespace

void SyncIdRevisions(const std::vector<BuildingRevision>& revisions) {
    IdRevisionTable& table = GetIdRevisionTable();
    std::array<bool, kBuildingIdCount> seen{};
    bool mayAsk = true;
    for (const BuildingRevision& entry : revisions) {
        if (entry.buildingId >= kBuildingIdCount) continue;
        seen[entry.buildingId] = true;
        const uint8_t value = StoredRevision(entry.revision);
        if (table[entry.buildingId] == value || !mayAsk) continue;
        // The new value is kept only once the server has been asked, so a
        // query the throttle refused is asked again with the next update.
        // After one refusal the other changes wait for that update too.
        if (nw_SendIdRevisionQuery(entry.buildingId)) {
            table[entry.buildingId] = value;
        } else {
            mayAsk = false;
        }
    }
    for (int id = 0; id < kBuildingIdCount; ++id) {
        if (!seen[id]) table[id] = 0;
    }
}
