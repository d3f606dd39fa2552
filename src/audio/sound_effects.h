#pragma once
#include <cstdint>
void PlaySoundById(int32_t soundId);
void PlaySoundFromGroup(uint16_t groupId);
// Start-up: stops and forgets every sound and stream, empties the buffer cache
// and the ambient-zone states.
void ResetSoundEffects();
// Per frame, first of the audio steps.
void UpdateSoundEffects();
// Stops and forgets every sound effect and music stream (session reset).
void StopAllSounds();
