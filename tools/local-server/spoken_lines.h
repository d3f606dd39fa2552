// What the development server says, in lines the client shows whole: a
// speaker's line in its speech bubble, one line of the bubble font that is
// kept inside the game area only while it is at most the area's width less
// 8 wide; a system line (speaker 0) among the message lines, from 3 units
// into the game area to its right edge in the message font. A longer text
// is broken at its sentence ends into several lines of whole sentences,
// each its own message: the system lines all at once, a speaker's first
// line at once and each further one a while later, so that its bubble,
// which a new line replaces, shows every line in turn. Every text the
// server says is written in sentences that fit a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

// The longest line, in code points. With the stand-in bubble and message
// fonts at their default sizes every line the server says fits both places
// up to 57 (tested; from 58 the widest do not): one less leaves room for
// the wider letters of a player's name.
inline constexpr std::size_t kMostSpokenLineCodePoints = 56;
// How long a speaker's line shows before its next one replaces it.
inline constexpr int64_t kSpeechLineGapMs = 3500;

// The text in lines of at most kMostSpokenLineCodePoints code points, each
// as many whole sentences as fit; a sentence ends at a full stop, an
// exclamation or a question mark (and any closing brackets or quotes after
// it) before a blank or the text's end. A sentence longer than a line (a
// player's own words) is broken at blanks, a word longer than a line at
// the line's end, so that nothing is lost. None for an empty text.
std::vector<std::string> SpokenLines(const std::string& text);
// The text as system lines, one message each.
std::vector<NetworkMessage> SystemLines(const std::string& text);
// The speaker's first line; its further lines wait in the world's queue.
std::vector<NetworkMessage> Speak(DevWorld& world, uint16_t speakerId, uint8_t speakerKind, const std::string& text);
// The lines at the end of the messages.
void AddLines(std::vector<NetworkMessage>& out, std::vector<NetworkMessage> lines);
// The queued line due by now, if any.
std::optional<NetworkMessage> DueSpeech(DevWorld& world, int64_t nowMs);
