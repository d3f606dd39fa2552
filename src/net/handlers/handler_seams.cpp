/*
 * Builds one table on first use and returns it by reference, so an entry replaced through it stays
 * replaced for later callers.
 */
#include "net/handlers/handler_seams.h"

#include "actions/speech_display.h"
#include "audio/sound_effects.h"

MessageHandlerSeams& GetMessageHandlerSeams() {
    static MessageHandlerSeams seams{
        .playSoundById = PlaySoundById,
        .playSoundFromGroup = PlaySoundFromGroup,
        .showSpeech = ShowSpeech,
        .onCreateCharacterResult = nullptr,
    };
    return seams;
}
