/*
 * Answers by id two questions about a skill, its display name and whether it is active, with a
 * range check first in both.
 */
#include "data/skills.h"

#include <array>

namespace {
// The position in this list is the skill id, so its order must match the id constants.
const std::array<const char*, kSkillIdCount> kSkillNames = {
    "Alchemy/Cleric",   "Alchemy/Druid",   "Anatomy",         "Archery",        "Blacksmithing",
    "Cooking",          "Detecting Hidden", "Enchanting",     "Fishing",        "Healing",
    "Hiding",           "Lockpicking",     "Lumberjacking",   "Magery/Cleric",  "Magery/Druid",
    "Magery/Wizard",    "Meditation",      "Melee",           "Mining",         "Parrying",
    "Poisoning",        "Removing Traps",  "Resisting Magic", "Special/Fighter", "Special/Ranger",
    "Special/Rogue",    "Stealth",         "Tailoring",       "Taming",         "Tinkering",
    "Tracking",         "Woodcrafting",    "Wrestling",
};
}  // namespace

std::string SkillName(int skillId) {
    if (skillId < 0 || skillId >= kSkillIdCount) return "<unknown>";
    return kSkillNames[static_cast<std::size_t>(skillId)];
}

bool IsActiveSkill(int skillId) {
    // The limit is 31, not the 32 of the name list: Wrestling has a name but is not active.
    if (skillId < 0 || skillId > kWoodcraftingSkill) return false;
    switch (skillId) {
        case kArcherySkill: case kMeditationSkill: case kMeleeSkill: case kParryingSkill: case kResistingMagicSkill:
            return false;
        default: return true;
    }
}
