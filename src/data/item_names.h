// The display name of an item id with its count or condition.
#pragma once

#include <cstdint>
#include <string>

struct ItemConditionScale;

// Pseudo-counts of ItemName.
inline constexpr int32_t kNameLowerCase = -2;     // running text: lower case, nothing added
inline constexpr int32_t kNameWithoutCount = -1;  // no condition suffix
inline constexpr int32_t kNameMasterwork = 50001; // "GM " and no suffix

// "2 Loaves of Bread", "Katana (+3)", "GM Katana (+1)"; id 0 gives "zzzzzzzzzz".
// For an item that does not stack the count is its condition or charges.
std::string ItemName(int itemId, int32_t count);
// "+" and the condition step of an item that does not stack, else "".
std::string ItemConditionText(int itemId, int32_t value);

// The base name without count or condition, singular or plural; "Scroll" for
// ids 4000 to 4999 and "<id> Unidentified item" for an id without a name.
std::string ItemBaseName(int itemId, bool plural);
// The name of an id without a name of its own: "<id> Unidentified item".
std::string UnknownItemName(int64_t itemId);
// True for the 1002 ids that have a name of their own.
bool HasItemName(int itemId);

// The rules of ItemName and ItemConditionText over a given stackability and
// scale; the two above pass IsStackable and the id's condition scale.
std::string ComposeItemName(int itemId, int32_t count, bool stackable, const ItemConditionScale& scale);
std::string ComposeConditionText(int itemId, int32_t value, bool stackable, const ItemConditionScale& scale);
