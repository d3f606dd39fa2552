// The calls of the renderer that tests redirect: its sounds and the chance of
// the water sound.
#pragma once

#include <cstdint>

struct RenderSeams {
    void (*playSoundById)(int32_t soundId);
    void (*playSoundFromGroup)(uint16_t groupId);
    int32_t (*randomInRange)(int32_t a, int32_t b);
};
// Defaults to the real calls.
RenderSeams& GetRenderSeams();
