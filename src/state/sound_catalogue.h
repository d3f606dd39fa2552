// The server's sound catalogue: the ambient sound zones and the list of sound
// ids it uses, each with how its file is loaded and played. A sound id is
// played only when the list holds it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "state/zone_rect.h"

struct AmbientZone {
    std::vector<ZoneRect> rects;
    std::vector<uint16_t> soundIds;   // 0 = a silent gap
    std::vector<uint8_t> conditions;  // empty = any zone condition
    int32_t delayBaseMs = 0;
    int32_t delayJitterMs = 0;
    int32_t firstDelayBaseMs = 0;
    int32_t firstDelayJitterMs = 0;
    bool operator==(const AmbientZone&) const = default;
};

struct SoundDefinition {
    int16_t soundId = 0;
    uint8_t kind = 0;  // SoundKind: how the file is loaded and played
    bool operator==(const SoundDefinition&) const = default;
};

std::vector<AmbientZone>& GetAmbientZones();
std::vector<SoundDefinition>& GetSoundDefinitions();
