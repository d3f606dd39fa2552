#pragma once
// The outside calls that game messages and client notices make, kept in one
// record of function pointers so that a test can record them. Every pointer
// defaults to the real service; nothing but tests ever changes them.
#include <cstdint>
#include <string>

struct GameTextSinks {
    void (*showFeedback)(const std::string& text, bool important, bool toChat);
    void (*playSound)(int32_t soundId);
    void (*clearPickupContents)(bool keepTitle);
    bool (*sendAction)(uint8_t code, bool forced);
};

GameTextSinks& GetGameTextSinks();
// Puts the real services back.
void ResetGameTextSinks();
