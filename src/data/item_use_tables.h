// What using a pack item does by its id or category: the ring families (a
// ring of a family already worn replaces it), what eating, drinking or
// dyeing does before the item is used up, and the action each potion sends.
#pragma once

#include <cstdint>

// The family of a ring, 1 to 13; 0 for every other id.
int PairedSlotGroup(int32_t itemId);

enum class ConsumableKind : uint8_t {
    kNone,    // not used up by UseConsumable
    kFood,    // action 14
    kSpeech,  // the text is said
    kDye,     // the hair dye's action by the type's colour
    kPotion,  // drunk; not used up locally
};

struct ConsumableEffect {
    ConsumableKind kind = ConsumableKind::kNone;
    const char* speech = "";  // for kSpeech
};

// By item category: 3 and 31 food, 15 potions, 46 hair dye, and the drinks
// that say something (25, 58, 59, 61, 63 to 68).
ConsumableEffect ConsumableEffectOf(int category);

inline constexpr uint8_t kFoodAction = 14;

// The action code of the hair dye of a colour 0 to 8; 0 (none) for any
// other colour.
uint8_t DyeAction(int colour);
// The action code a potion sends when drunk; 0 for a potion without one.
uint8_t PotionAction(int32_t itemId);
