#pragma once
// The texts of a craft request: the one shown when it is sent, and the
// success and failure texts, which state/pending_craft_messages.h keeps until
// the server's craft result shows one of them.
#include <cstdint>
#include <string>

struct CraftTexts {
    std::string begin;
    std::string success;
    std::string failure;
};
// By the item type: arrows, bolts and shafts, potions, infusing and
// extracting, other enchanting, cooking, weapons and armour by name, and
// anything else.
CraftTexts ChooseCraftTexts(int32_t itemType);
