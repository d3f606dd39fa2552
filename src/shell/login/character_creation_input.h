#pragma once
// What the character creation screen does with an event, the create request
// and its answer. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct WindowEvent;

// The answer to a create request must come within the login time-out; a
// request that could not go out, a lost connection or no answer in time
// ends the wait with this text, so the screen never waits for ever.
inline constexpr const char* kCreationConnectionFailedText = "Failed to connect to server";
inline constexpr const char* kCreationSendingText = "Sending create request...";
inline constexpr const char* kCreationCreatedText = "Character created successfully";

// What the screen calls outside itself: the real functions by default.
struct CharacterCreationSeams {
    uint64_t (*now)();
    bool (*sendCreateCharacter)(std::string accountName, std::string password, std::string email, uint8_t classId,
                                uint8_t gender, std::vector<uint8_t> skillLevels);
    bool (*connectionFailed)();
};
CharacterCreationSeams& GetCharacterCreationSeams();

// One event; a press is mapped into the creation view for a window of
// windowWidth x windowHeight pixels.
void HandleCharacterCreationInput(const WindowEvent& event, unsigned windowWidth, unsigned windowHeight);
// Status 1 with "Sending create request...", then the request; one that
// could not be sent shows the connection failure at once.
void SendCreateCharacterRequest();
// Ends the wait for the answer: the result box with its text.
void ShowCreationResult(int status, std::string message);
// Once a frame: ends the wait for the answer when the connection failed or
// the time-out has passed.
void CheckCreateAnswerWait();
