#include "audio/sound_effects.h"
void PlaySoundById(int32_t) {}
void PlaySoundFromGroup(uint16_t) {}
