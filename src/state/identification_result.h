// The answer to the player's last identify, shown by the Identification
// window. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kIdentifiedEquipmentCount = 13;

struct IdentificationResult {
    bool valid = false;   // a result is present
    uint16_t kind = 0;    // 1 a player character, else the creature species
    uint8_t status = 0;   // a character's rank (98 a ghost); for a creature 0 wild, 3 no status, other tame
    uint8_t female = 0;   // non-zero for a female character
    std::string name;
    std::string guild;    // its emblem is shown
    std::string title;
    uint8_t extraA = 0;   // kept; nothing reads it
    uint8_t level = 0;
    std::array<uint16_t, kIdentifiedEquipmentCount> equipped{};  // worn item ids by equipment slot, 0 nothing
    uint8_t extraB = 0;   // kept; nothing reads it
};

IdentificationResult& GetIdentificationResult();
// Every field 0 or empty.
void ClearIdentificationRecord();
