#pragma once
// The title a character's rank puts before its name in the identification
// window when the character has no title of its own.
#include <cstdint>

// Every prefix ends in one blank: rank 9 gives "Lord " or "Lady ", 98 "The
// Ghost of ". Ranks without a prefix (16 to 89, 100 to 255) give "".
const char* TitlePrefix(uint8_t rank, bool female);
