// The services of other modules that the message handlers call and that the
// tests replace with recorders. Each entry defaults to the real call, but the
// character-creation screen's, which is empty (and not called) until start-up
// installs it (shell/installed_services.h: the handlers never name a screen).
#pragma once

#include <cstdint>
#include <string>

struct MessageHandlerSeams {
    void (*playSoundById)(int32_t soundId);
    void (*playSoundFromGroup)(uint16_t groupId);
    void (*showSpeech)(uint16_t speakerId, uint8_t speakerKind, const std::string& text);
    void (*onCreateCharacterResult)(bool ok, const std::string& text);
};

MessageHandlerSeams& GetMessageHandlerSeams();
