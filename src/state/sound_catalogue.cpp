/*
 * Holds the ambient zones and sound definitions, handed out as references that callers can change
 * in place.
 */
#include "state/sound_catalogue.h"

namespace {
std::vector<AmbientZone> g_zones;
std::vector<SoundDefinition> g_definitions;
}  // namespace

std::vector<AmbientZone>& GetAmbientZones() { return g_zones; }
std::vector<SoundDefinition>& GetSoundDefinitions() { return g_definitions; }
