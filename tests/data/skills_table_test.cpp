/*
 * Checks the skill names, the active-skill flag and the table of values per class and skill. Names
 * and flags are read without any set-up, while both table tests build the table first and so can
 * run alone. Ids out of range must give "<unknown>", false or 0.
 */
#include <gtest/gtest.h>

#include "data/class_skills.h"
#include "data/skills.h"

TEST(SkillNames, KnownAndUnknownIds) {
    EXPECT_EQ(SkillName(0), "Alchemy/Cleric");
    EXPECT_EQ(SkillName(6), "Detecting Hidden");
    EXPECT_EQ(SkillName(21), "Removing Traps");
    EXPECT_EQ(SkillName(32), "Wrestling");
    for (int id : {33, 999, -1, 1000}) EXPECT_EQ(SkillName(id), "<unknown>") << id;
}

TEST(SkillNames, ActiveSkills) {
    int active = 0;
    // Of the 33 ids from 0 to 32, the six in range listed below (3, 16, 17, 19, 22 and 32) are
    // inactive. That leaves 27, so the count and the list together pin every id.
    for (int id = 0; id <= 32; ++id) active += IsActiveSkill(id) ? 1 : 0;
    EXPECT_EQ(active, 27);
    for (int id : {3, 16, 17, 19, 22, 32, 33, 999, -1}) EXPECT_FALSE(IsActiveSkill(id)) << id;
    EXPECT_TRUE(IsActiveSkill(31));
    EXPECT_TRUE(IsActiveSkill(0));
}

TEST(ClassSkillTable, RowsAndTellingValues) {
    InitClassSkillTable();
    const ClassSkillTable& table = GetClassSkillTable();
    // Row 0 belongs to no class and holds zeros.
    for (int32_t v : table[0]) EXPECT_EQ(v, 0);
    struct Cell { int cls, skill; int32_t value; };
    const Cell cells[] = {
        {1, 0, 200}, {2, 0, 0}, {2, 1, 200}, {3, 9, 5}, {3, 13, 0}, {1, 9, 200}, {4, 6, 2},
        {5, 6, 200}, {4, 10, 6}, {3, 10, 1}, {4, 19, 6}, {3, 22, 5}, {6, 22, 200}, {1, 28, 2},
        {2, 28, 200}, {4, 28, 3}, {5, 30, 2}, {4, 30, 200}, {6, 7, 200}, {6, 15, 200}, {5, 26, 200},
        {3, 23, 200}, {4, 24, 200}, {5, 25, 200}, {6, 32, 200}, {3, 16, 0},
    };
    for (const Cell& c : cells) EXPECT_EQ(GetClassSkillValue(c.cls, c.skill), c.value) << c.cls << "/" << c.skill;
    // The crafting skills are open to every class.
    for (int skill : {4, 5, 8, 12, 18, 27, 29, 31, 32})
        for (int cls = 1; cls <= 6; ++cls) EXPECT_EQ(GetClassSkillValue(cls, skill), 200);
}

TEST(ClassSkillTable, OutsideTheTableReadsZero) {
    InitClassSkillTable();
    for (auto [cls, skill] : {std::pair{7, 4}, {9, 4}, {-1, 4}, {1, 33}, {1, -1}, {1, 999}})
        EXPECT_EQ(GetClassSkillValue(cls, skill), 0) << cls << "/" << skill;
}
