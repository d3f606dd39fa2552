// The player's party: one entry per party slot 0 to 38, written by the
// party-member message and shown by the Party window. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kPartySlotCount = 39;

struct PartyMember {
    std::string name;
    bool present = false;  // entries not present are not shown
    bool mrFlag = false;   // shown as " (MR)" after the name
    bool raFlag = false;   // shown as " (RA)"
    // Trend codes of strength, intelligence and dexterity: 0 none; 1 to 4
    // shown as "-", "--", "+" and "++".
    uint8_t strTrend = 0;
    uint8_t intTrend = 0;
    uint8_t dexTrend = 0;
};

using PartyList = std::array<PartyMember, kPartySlotCount>;

PartyList& GetPartyList();
// Every entry empty and not present.
void ClearPartyList();
