// The categories of the crafting skills that have them (Blacksmithing 4,
// Enchanting 7, Tailoring 27): each category's caption and the item types it
// lists, chosen by their item category.
#pragma once

#include <string>

// 6 for Blacksmithing and Enchanting, 8 for Tailoring, 0 for every other skill.
int SkillCategoryCount(int skill);
// The caption of category 1.. of the skill; "" for any other pair.
std::string SkillCategoryName(int skill, int category);
// Whether category 1.. of the skill lists the item type. Blacksmithing's
// "Master Forging" (6) lists nothing; a pair without a caption lists nothing.
bool IsInSkillCategory(int skill, int category, int itemId);
