#pragma once
#include <cstdint>
void PlaySoundById(int32_t soundId);
void PlaySoundFromGroup(uint16_t groupId);
