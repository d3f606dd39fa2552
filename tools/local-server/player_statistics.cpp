#include "player_statistics.h"

#include <array>

#include "data/class_skills.h"
#include "shell/login/character_creation_form.h"

namespace {
// A new character of each class starts with its bar full: magic for the
// casters (Cleric, Druid, Wizard), special points for the others.
struct ClassStart {
    uint8_t strength;
    uint8_t dexterity;
    uint8_t intelligence;
    uint8_t maxSpecialPoints;
    uint8_t maxMagic;
};

constexpr std::array<ClassStart, kClassRowCount> kClassStarts = {{
    {12, 12, 12, 10, 10},  // no class the form offers
    {14, 10, 16, 0, 20},   // Cleric
    {12, 12, 16, 0, 20},   // Druid
    {18, 14, 8, 10, 0},    // Fighter
    {14, 16, 10, 10, 0},   // Ranger
    {12, 18, 10, 10, 0},   // Rogue
    {10, 10, 20, 0, 20},   // Wizard
}};

const ClassStart& ClassStartOf(uint8_t classId) {
    return kClassStarts[classId < kClassStarts.size() ? classId : 0];
}
}  // namespace

PlayerStatistics OldHandStatistics() {
    return {.strength = 24, .dexterity = 18, .intelligence = 15, .strengthTrend = 3, .intelligenceTrend = 1,
            .maxSpecialPoints = 20, .maxMagic = 30, .magic = 25, .specialPoints = 14, .level = 12};
}

PlayerStatistics NewCharacterStatistics(uint8_t classId, const std::vector<uint8_t>& skillLevels) {
    const ClassStart& start = ClassStartOf(classId);
    PlayerStatistics s;
    s.strength = start.strength;
    s.dexterity = start.dexterity;
    s.intelligence = start.intelligence;
    s.maxSpecialPoints = s.specialPoints = start.maxSpecialPoints;
    s.maxMagic = s.magic = start.maxMagic;
    // The level as the creation form works it out and shows it.
    std::array<int, kSkillIdCount> levels;
    levels.fill(1);
    for (size_t skill = 0; skill < skillLevels.size() && skill < levels.size(); ++skill) levels[skill] = skillLevels[skill];
    s.level = uint8_t(CreationClassLevel(classId, levels));
    return s;
}
