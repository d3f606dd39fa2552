#include "state/audio_lists.h"

#include <array>
#include <limits>

namespace {
// By sound id, the position of the id's first definition in the list.
constexpr uint32_t kNoDefinition = std::numeric_limits<uint32_t>::max();
using DefinitionIndex = std::array<uint32_t, std::size_t{std::numeric_limits<uint16_t>::max()} + 1>;

struct SoundDefinitions {
    std::vector<SoundDefinition> list;
    DefinitionIndex firstById;
    SoundDefinitions() { firstById.fill(kNoDefinition); }
};

SoundDefinitions& Definitions() {
    static SoundDefinitions definitions;
    return definitions;
}
}  // namespace

void SetSoundDefinitions(std::vector<SoundDefinition> definitions) {
    SoundDefinitions& stored = Definitions();
    stored.list = std::move(definitions);
    stored.firstById.fill(kNoDefinition);
    // From the back, so that an earlier definition of an id overwrites a later one.
    for (std::size_t i = stored.list.size(); i-- > 0;)
        stored.firstById[stored.list[i].soundId] = static_cast<uint32_t>(i);
}

const SoundDefinition* FindSoundDefinition(uint16_t soundId) {
    const SoundDefinitions& stored = Definitions();
    const uint32_t position = stored.firstById[soundId];
    return position < stored.list.size() ? &stored.list[position] : nullptr;
}

const std::vector<SoundDefinition>& SoundDefinitionList() { return Definitions().list; }

std::vector<AmbientZone>& AmbientZoneList() {
    static std::vector<AmbientZone> list;
    return list;
}

std::vector<MusicRegion>& MusicRegionList() {
    static std::vector<MusicRegion> list;
    return list;
}
