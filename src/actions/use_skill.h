// UseSkill: the one entry through which the skills window and the skill slash
// commands start a skill. It is split in three: what of the game state the
// skill needs (GatherSkillUseInputs), what it then does (PlanSkillUse, a pure
// function of the two), and doing it (RunSkillUsePlan).
#pragma once

#include <cstdint>
#include <vector>

struct SkillUseInputs {
    bool isGhost = false;
    bool classAllows = false;    // CanUseSkill
    bool toolEquipped = false;   // the skill's tool is worn
    bool toolInPack = false;     // the pack holds the skill's tool
    int toolPackRow = -1;        // the first pack row holding it
    bool facingStation = false;  // alchemy station, forge, fire or water, by skill
    bool hasBandages = false;
    bool trackingMarksShown = false;  // the last tracking marks are still shown
    bool inKnownArea = false;         // the player's cell lies inside the known area
    uint16_t playerRow = 0;           // the player's map cell
    uint16_t playerCol = 0;
};

enum class SkillStepKind : uint8_t {
    kSay,                  // text to the screen and the text log
    kPrompt,               // text to the screen, then target mode = value
    kOpenWindow,           // the specific-skill window with category = value
    kFreeHands,
    kUsePackRow,           // value = pack row
    kSendAction,           // forced action request, value = action code
    kSendThrottledAction,  // the same, only when the action cooldown allows it
    kClearTrackingExpiry,
    kStartTracking,        // tracking origin = the player's cell, then action 43
};

struct SkillStep {
    SkillStepKind kind = SkillStepKind::kSay;
    const char* text = "";
    int32_t value = 0;
    friend bool operator==(const SkillStep& a, const SkillStep& b);
};

struct SkillUsePlan {
    bool cancelsPrompt = false;  // false: the skill does nothing at all
    std::vector<SkillStep> steps;
};

inline constexpr int kTrackingAction = 43;

SkillUseInputs GatherSkillUseInputs(int skillId);
SkillUsePlan PlanSkillUse(int skillId, const SkillUseInputs& inputs);
void RunSkillUsePlan(int skillId, const SkillUsePlan& plan, const SkillUseInputs& inputs);

// Takes a skill id 0 to 32 or 999 (the Miscellaneous crafting list).
void UseSkill(int skillId);
