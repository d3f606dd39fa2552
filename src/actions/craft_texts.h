#pragma once
// The texts of a craft request: the one shown when it is sent, and the
// success and failure texts kept until the server's craft result (game
// messages 44 and 43) shows one of them. Main thread only.
#include <cstdint>
#include <string>

// The texts of the craft request last sent; empty at start and after the
// session reset (the result messages then show their own texts).
struct PendingCraftMessages {
    std::string successText;
    std::string failureText;
};
PendingCraftMessages& GetPendingCraftMessages();

struct CraftTexts {
    std::string begin;
    std::string success;
    std::string failure;
};
// By the item type: arrows, bolts and shafts, potions, infusing and
// extracting, other enchanting, cooking, weapons and armour by name, and
// anything else.
CraftTexts ChooseCraftTexts(int32_t itemType);
