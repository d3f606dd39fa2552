#include "actions/craft_texts.h"
CraftResultTexts& GetCraftResultTexts() {
    static CraftResultTexts texts;
    return texts;
}
