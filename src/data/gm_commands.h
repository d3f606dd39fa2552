// The game-master chat commands and the sub-command code each sends in the
// game-master command request, with what goes into its two arguments. The
// client checks no rights for them: any player may type them and the server
// decides.
#pragma once

#include <cstdint>
#include <span>

enum GmCommandCode : uint16_t {
    GmSpawn = 0,
    GmGo = 1,
    GmCreature = 2,
    GmMorph = 3,
    GmDrop = 4,
    GmDecay = 5,
    GmLock = 6,
    GmTrap = 7,
    GmProp = 8,
    GmTracks = 9,
    GmNpc = 10,
    GmHouseChest = 11,
    GmHouseExtra = 12,
    GmHouseClear = 13,
    GmGmSpawn = 14,
    GmSpeed = 15,
    GmDeleteNpc = 16,
    GmDred = 17,
    GmBanish = 18,
    GmMdred = 19,
    GmSkinTone = 20,
    GmDeleteSkinTone = 21,
};

// What one argument of the request carries.
enum class GmArgument : uint8_t {
    Zero,        // always 0
    Value,       // the number typed after the command
    Slot,
    Amount,
    Row,
    Col,
    CreatureId,
    NpcId,
    Gender,      // 0 or 1
};

struct GmCommandRow {
    GmCommandCode code;
    const char* command;  // as typed, with its trailing blank where it takes one
    GmArgument first;
    GmArgument second;
};

// The 22 commands in code order.
std::span<const GmCommandRow> GmCommandRows();
// The row of a command text as typed ("/go "), or null.
const GmCommandRow* FindGmCommand(const char* command);
