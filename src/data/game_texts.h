#pragma once
// The texts of the game events the server reports by a one-byte code in its
// game-event message.
#include <cstdint>
#include <string_view>

inline constexpr int kLastGameMessageCode = 176;

// The table text of a code; empty for a code without a text of its own and
// for any code outside 1 to 176. For 43 and 44 it is the fallback text used
// when the crafting action left no text of its own.
std::string_view GameMessageText(int code);
// Whether the code's line is shown as important (on screen even with
// on-screen feedback off, logged as an alert).
bool IsImportantGameMessage(int code);
