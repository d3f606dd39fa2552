/*
 * Keeps one row of skill values per class, filled from a source laid out per skill. Lookups read 0
 * until InitClassSkillTable has run; afterwards the getters only read the shared table.
 */
#include "data/class_skills.h"

#include <cstddef>

namespace {
ClassSkillTable g_classSkills{};

// Written skill by skill, as the game's skill list reads; turned into class rows below.
const int32_t kBySkill[kSkillIdCount][kHighestPlayerClass] = {
#include "data/class_skills_content.inc"
};
}  // namespace

void InitClassSkillTable() {
    g_classSkills[0].fill(0);
    for (int skill = 0; skill < kSkillIdCount; ++skill) {
        for (int cls = 1; cls <= kHighestPlayerClass; ++cls) {
            // The source has no column for class 0, hence the shift by one: class 3 reads column
            // 2.
            g_classSkills[static_cast<std::size_t>(cls)][static_cast<std::size_t>(skill)] =
                kBySkill[skill][cls - 1];
        }
    }
}

const ClassSkillTable& GetClassSkillTable() { return g_classSkills; }

int32_t GetClassSkillValue(int classId, int skillId) {
    if (classId < 0 || classId >= kClassRowCount) return 0;
    if (skillId < 0 || skillId >= kSkillIdCount) return 0;
    return g_classSkills[static_cast<std::size_t>(classId)][static_cast<std::size_t>(skillId)];
}
