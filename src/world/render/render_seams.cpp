/*
 * Keeps one changeable table of calls, set up on first use.
 */
#include "world/render/render_seams.h"

#include "audio/sound_effects.h"
#include "shell/base/random.h"

RenderSeams& GetRenderSeams() {
    static RenderSeams seams{PlaySoundById, PlaySoundFromGroup, RandomInRange};
    return seams;
}
