#include "net/handlers/handler_seams.h"

#include "actions/speech_display.h"
#include "audio/sound_effects.h"
#include "shell/login/character_creation_screen.h"

MessageHandlerSeams& GetMessageHandlerSeams() {
    static MessageHandlerSeams seams{PlaySoundById, PlaySoundFromGroup, ShowSpeech, OnCreateCharacterResult};
    return seams;
}
