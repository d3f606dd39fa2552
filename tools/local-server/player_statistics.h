// What the Statistics window shows of the player, as the world update sends
// it: an old hand's for any account, and for a character made on the
// creation form those of a new character of its class, at the level the
// form showed for the skills chosen there.
#pragma once

#include <cstdint>
#include <vector>

struct PlayerStatistics {
    uint8_t strength = 0;
    uint8_t dexterity = 0;
    uint8_t intelligence = 0;
    uint8_t strengthTrend = 0;  // 0 none, 1 "-", 2 "--", 3 "+", 4 "++"
    uint8_t dexterityTrend = 0;
    uint8_t intelligenceTrend = 0;
    uint8_t maxSpecialPoints = 0;
    uint8_t maxMagic = 0;
    uint8_t magic = 0;
    uint8_t specialPoints = 0;
    uint8_t level = 1;
};

PlayerStatistics OldHandStatistics();
// A class outside 1 to 6 (not one the form offers) gets even attributes;
// the skill levels are those the form sent, by skill id.
PlayerStatistics NewCharacterStatistics(uint8_t classId, const std::vector<uint8_t>& skillLevels);
