#pragma once
// The text commands: the rest of the line, trimmed, sent with a request of
// its own ("/guild ", "/title ", "/meet " ...) or, for "/whisper ", kept for
// the click on the player it goes to.
#include <string_view>

struct PrefixCommand;

// Sends the trimmed argument when its byte count lies within the row's
// limits; a longer one shows the row's notice, if it has one.
void RunTextCommand(const PrefixCommand& row, std::string_view argument);
// A whisper of 1 to 99 bytes waits in the prompt text for the click on its
// player (target mode 284).
void RunWhisperCommand(const PrefixCommand& row, std::string_view argument);
