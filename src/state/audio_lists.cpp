#include "state/audio_lists.h"

std::vector<SoundDefinition>& SoundDefinitionList() {
    static std::vector<SoundDefinition> list;
    return list;
}

std::vector<AmbientZone>& AmbientZoneList() {
    static std::vector<AmbientZone> list;
    return list;
}

std::vector<MusicRegion>& MusicRegionList() {
    static std::vector<MusicRegion> list;
    return list;
}
