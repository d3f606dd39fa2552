// Skill ids, their names and which of them the player starts by hand.
#pragma once

#include <string>

inline constexpr int kSkillIdCount = 33;           // skill ids 0 to 32
inline constexpr int kMiscellaneousSkillId = 999;  // the "Miscellaneous" crafting list

// Every skill id by its name.
inline constexpr int kAlchemyClericSkill = 0;
inline constexpr int kAlchemyDruidSkill = 1;
inline constexpr int kAnatomySkill = 2;
inline constexpr int kArcherySkill = 3;
inline constexpr int kBlacksmithingSkill = 4;
inline constexpr int kCookingSkill = 5;
inline constexpr int kDetectingHiddenSkill = 6;
inline constexpr int kEnchantingSkill = 7;
inline constexpr int kFishingSkill = 8;
inline constexpr int kHealingSkill = 9;
inline constexpr int kHidingSkill = 10;
inline constexpr int kLockpickingSkill = 11;
inline constexpr int kLumberjackingSkill = 12;
inline constexpr int kClericMagerySkill = 13;
inline constexpr int kDruidMagerySkill = 14;
inline constexpr int kWizardMagerySkill = 15;
inline constexpr int kMeditationSkill = 16;
inline constexpr int kMeleeSkill = 17;
inline constexpr int kMiningSkill = 18;
inline constexpr int kParryingSkill = 19;
inline constexpr int kPoisoningSkill = 20;
inline constexpr int kRemovingTrapsSkill = 21;
inline constexpr int kResistingMagicSkill = 22;
inline constexpr int kFighterSpecialSkill = 23;
inline constexpr int kRangerSpecialSkill = 24;
inline constexpr int kRogueSpecialSkill = 25;
inline constexpr int kStealthSkill = 26;
inline constexpr int kTailoringSkill = 27;
inline constexpr int kTamingSkill = 28;
inline constexpr int kTinkeringSkill = 29;
inline constexpr int kTrackingSkill = 30;
inline constexpr int kWoodcraftingSkill = 31;
inline constexpr int kWrestlingSkill = 32;

// The skills that mix what they make: both alchemies and poisoning.
constexpr bool IsAlchemyOrPoisoning(int skill) {
    return skill == kAlchemyClericSkill || skill == kAlchemyDruidSkill || skill == kPoisoningSkill;
}

// The skill's name for 0 to 32, "<unknown>" for every other id.
std::string SkillName(int skillId);

// False for the passive skills (3, 16, 17, 19, 22) and every id outside 0 to 31.
bool IsActiveSkill(int skillId);
