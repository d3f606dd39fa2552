/*
 * Turns the body of a world update message into a WorldUpdateRecord, popping its parts from the
 * tail: the sound groups first, the fixed-size head last. The pops in DecodeWorldUpdate therefore
 * run opposite to the wire order, while inside one record the Read functions take the fields front
 * to back. Lists of fixed-size records share PopFixedList; directed effects vary in length per
 * entry and have their own function. Each byte-size constant must match what its Read function
 * consumes, because the size decides where every record starts.
 */
#include <algorithm>
#include <array>

#include "net/record_reader.h"
#include "net/world_update_record.h"

namespace {
// Sum of the reads in ReadHead: 18 bytes through knownArea, 5 proximity flags, 17 stats and 2 for
// food.
constexpr std::size_t kHeadBytes = 42;  // the scalar fields 1 to 11
constexpr std::size_t kShortPlaneBytes = 5;
constexpr std::size_t kWidePlaneBytes = 6;
constexpr std::size_t kCellEffectBytes = 6;
constexpr std::size_t kRevisionBytes = 3;
constexpr std::size_t kPetBytes = 6;
constexpr std::size_t kSourceCellBytes = 2;
constexpr std::size_t kDirectedTargetBytes = 6;
// A lower bound, good enough to check the entry count; an entry with one target already takes 12
// bytes.
constexpr std::size_t kDirectedEffectMinBytes = 6;  // the source cell and an empty list's count

// A list of fixed-size records: the count first, checked against the body
// before anything is sized, then the records, kept in written order.
template <std::size_t Size, typename Element, typename Read>
void PopFixedList(NetworkMessage& message, std::vector<Element>& out, Read read) {
    const uint32_t count = message.PopListCount(Size);
    // Sized before the records are read because the callback assigns out[i] by index.
    out.resize(count);
    message.PopRecords(count, Size, [&](uint32_t i, const uint8_t* bytes) {
        RecordReader reader{bytes};
        read(reader, out[i]);
    });
}

void ReadShortPlane(RecordReader r, PlaneElement& e) {
    e.cell = r.U16();
    // Still has to be consumed: the code follows it, at offset 4 of the record.
    r.U16();  // not used
    e.code = r.U8();
}

void ReadWidePlane(RecordReader r, PlaneElement& e) {
    e.cell = r.U16();
    r.U16();  // not used
    e.code = r.U16();
}

void ReadCellEffect(RecordReader r, CellEffectElement& e) {
    e.cell = r.U16();
    e.effectId = r.U16();
    e.effectType = r.U16();
}

void ReadRevision(RecordReader r, BuildingRevision& e) {
    e.buildingId = r.U8();
    e.unused = r.U8();
    e.revision = r.U8();
}

void ReadPet(RecordReader r, PetElement& e) {
    e.species = r.U16();
    e.command = r.U8();
    e.hunger = r.U8();
    e.inStable = r.Bool();
    e.active = r.Bool();
}

void ReadCreature(RecordReader r, CreatureRecord& c) {
    c.cell = r.U16();
    c.creatureKey = r.U64();
    r.Bool();  // not used
    for (bool& flag : c.flags) flag = r.Bool();
    c.creatureId = r.U16();
    c.kind = r.U16();
    c.morphType = r.U8();
    c.facing = r.U8();
    c.stepDirection = r.U8();
    c.hp = r.U16();
    c.maxHp = r.U16();
    c.lookA = r.U8();
    c.lookB = r.U8();
    c.itemWord1 = r.U16();
    c.itemWord2 = r.U16();
    c.variant = r.Bool();
    // The remaining item words arrive as 6, 4, 0, 3, 5. All are two bytes wide, so a changed order
    // would still decode, with the values swapped.
    c.itemWord6 = r.U16();
    c.itemWord4 = r.U16();
    c.itemWord0 = r.U16();
    c.itemWord3 = r.U16();
    c.itemWord5 = r.U16();
    c.npcRole = r.U8();
    for (uint8_t& colour : c.colours) colour = r.U8();
}

// The entries are walked from the last to the first in one pass, so their
// targets are gathered last first and turned into written order at the end.
// Only targets take room: the entries' count sizes nothing.
void PopDirectedEffects(NetworkMessage& message, std::vector<DirectedEffect>& out) {
    const uint32_t count = message.PopListCount(kDirectedEffectMinBytes);
    message.PopHeadedLists(count, kSourceCellBytes, kDirectedTargetBytes,
                           [&](const uint8_t* head, const uint8_t* targets, uint32_t targetCount) {
                               const uint16_t sourceCell = RecordReader{head}.U16();
                               // Targets are walked backwards too, so that one reversal of the
                               // whole list restores both orders.
                               for (uint32_t i = targetCount; i > 0; --i) {
                                   RecordReader r{targets + (i - 1) * kDirectedTargetBytes};
                                   DirectedEffect& effect = out.emplace_back();
                                   effect.sourceCell = sourceCell;
                                   effect.effectId = r.U16();
                                   effect.effectType = r.U16();
                                   effect.targetCell = r.U16();
                               }
                           });
    // Entries A{a1, a2} and B{b1} are gathered as b1, a2, a1 and become a1, a2, b1. The reversal
    // covers the whole vector, so out must be empty on entry.
    std::reverse(out.begin(), out.end());
}

void ReadHead(RecordReader r, WorldUpdateRecord& u) {
    u.isGhost = r.Bool();
    u.isAttacking = r.Bool();
    u.targetCell = r.U16();
    u.zoneCondition = r.U8();
    u.row = r.U16();
    u.col = r.U16();
    u.lightingMode = r.U8();
    u.knownArea.minCol = r.U16();
    u.knownArea.maxCol = r.U16();
    // The columns come minimum first, the rows maximum first.
    u.knownArea.maxRow = r.U16();
    u.knownArea.minRow = r.U16();
    u.proximity.inBank = r.Bool();
    u.proximity.inShop = r.Bool();
    u.proximity.flag3 = r.Bool();
    u.proximity.atTrader = r.Bool();
    u.proximity.atSpecialTrader = r.Bool();
    for (uint8_t& stat : u.stats) stat = r.U8();
    u.food = r.U16();
}
}  // namespace

WorldUpdateRecord DecodeWorldUpdate(NetworkMessage& message) {
    WorldUpdateRecord u;
    // Each pop starts where the previous one stopped, so moving a line here would read one list's
    // bytes as another's.
    u.soundGroups = message.PopU16Array(kMaxSoundGroupsPerUpdate);
    PopDirectedEffects(message, u.directedEffects);
    PopFixedList<kCreatureRecordBytes>(message, u.creatures, ReadCreature);
    PopFixedList<kPetBytes>(message, u.pets, ReadPet);
    PopFixedList<kRevisionBytes>(message, u.buildingRevisions, ReadRevision);
    PopFixedList<kCellEffectBytes>(message, u.cellEffects, ReadCellEffect);
    PopFixedList<kWidePlaneBytes>(message, u.groundItems, ReadWidePlane);
    PopFixedList<kShortPlaneBytes>(message, u.effectCodes, ReadShortPlane);
    PopFixedList<kShortPlaneBytes>(message, u.groundOverlays, ReadShortPlane);
    std::array<uint8_t, kHeadBytes> head;
    message.PopRecord(head.data(), kHeadBytes);
    RecordReader reader{head.data()};
    ReadHead(reader, u);
    return u;
}
