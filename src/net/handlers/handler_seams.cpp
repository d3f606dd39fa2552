#include "net/handlers/handler_seams.h"

#include "actions/speech_display.h"
#include "audio/sound_effects.h"

namespace {
void NoCreationScreen(bool, const std::string&) {}
}  // namespace

MessageHandlerSeams& GetMessageHandlerSeams() {
    static MessageHandlerSeams seams{
        .playSoundById = PlaySoundById,
        .playSoundFromGroup = PlaySoundFromGroup,
        .showSpeech = ShowSpeech,
        .onCreateCharacterResult = NoCreationScreen,
    };
    return seams;
}
