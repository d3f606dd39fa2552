/*
 * Holds the game-master commands as constant rows that pair a typed text with a request code and
 * the source of each argument. Callers walk the rows or look one up by text, and the rows live as
 * long as the program.
 */
#include "data/gm_commands.h"

#include <cstring>

namespace {
using A = GmArgument;
// A trailing blank is part of the text to match. The typed number usually goes into the first
// argument, but "/banish " sends 0 first and the number second.
constexpr GmCommandRow kRows[] = {
    {GmSpawn, "/spawn ", A::Slot, A::Amount},
    {GmGo, "/go ", A::Row, A::Col},
    {GmCreature, "/creature ", A::CreatureId, A::Amount},
    {GmMorph, "/morph", A::Value, A::Zero},
    {GmDrop, "/drop ", A::Value, A::Zero},
    {GmDecay, "/decay", A::Value, A::Zero},
    {GmLock, "/lock", A::Value, A::Zero},
    {GmTrap, "/trap", A::Value, A::Zero},
    {GmProp, "/prop", A::Value, A::Zero},
    {GmTracks, "/tracks", A::Value, A::Zero},
    {GmNpc, "/npc ", A::NpcId, A::Gender},
    {GmHouseChest, "/hchest", A::Zero, A::Zero},
    {GmHouseExtra, "/hextra", A::Value, A::Zero},
    {GmHouseClear, "/hclear", A::Zero, A::Zero},
    {GmGmSpawn, "/gmspawn ", A::Slot, A::Amount},
    {GmSpeed, "/speed", A::Value, A::Zero},
    {GmDeleteNpc, "/dnpc", A::Value, A::Zero},
    {GmDred, "/dred", A::Value, A::Zero},
    {GmBanish, "/banish ", A::Zero, A::Value},
    {GmMdred, "/mdred", A::Value, A::Zero},
    {GmSkinTone, "/skintone", A::Value, A::Zero},
    {GmDeleteSkinTone, "/dskintone", A::Value, A::Zero},
};
}  // namespace

std::span<const GmCommandRow> GmCommandRows() { return kRows; }

// Needs a non-null, terminated string and compares all of it: "/go " finds a row, "/go" does not.
const GmCommandRow* FindGmCommand(const char* command) {
    for (const GmCommandRow& row : kRows)
        if (std::strcmp(row.command, command) == 0) return &row;
    return nullptr;
}
