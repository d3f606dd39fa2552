#include "audio/sound_effects.h"
// No sound is ever started yet, so there is nothing to stop or forget.
void PlaySoundById(int32_t) {}
void PlaySoundFromGroup(uint16_t) {}
void ResetSoundEffects() {}
void UpdateSoundEffects() {}
void StopAllSounds() {}
