#pragma once
// Every text a server message carries (system lines, speech, names, trader
// offers, titles, bound commands) is cut here before anything shows or keeps
// it: no line of the game needs more than 4 KiB, while a body may hold 16 MiB,
// which the text log, the bubbles and the message lines would otherwise
// measure and wrap glyph by glyph.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "net/network_message.h"

inline constexpr std::size_t kServerTextMaxBytes = 4096;

// The text's first 4096 bytes at most, cut where no UTF-8 sequence is split.
std::string BoundServerText(std::string_view text);

// Pops a string field whole (a field that does not fit throws CodecError as
// PopString does) and keeps its bounded text.
std::string PopServerText(NetworkMessage& message);
// Pops a string array whole and keeps the bounded texts of its first
// keptCount elements in written order; nothing is sized by the array's count.
std::vector<std::string> PopServerTexts(NetworkMessage& message, std::size_t keptCount);
