/*
 * Turns one WorldUpdateRecord into a MsgWorldUpdate message by pushing its fields in a fixed
 * order. Single values go first, then the lists, each written as its elements followed by their
 * count. No names or tags are pushed, so the order and width of the pushes are the format, and a
 * reader has to agree with both.
 */
#include "loopback/world_update_writer.h"

#include "net/message_type.h"

namespace {
// An empty list is just a zero; a list of three is three elements and then 3. push must write
// exactly one element per call, or the count would be wrong.
template <typename Element, typename Push>
void PushList(NetworkMessage& m, const std::vector<Element>& list, Push push) {
    for (const Element& element : list) push(m, element);
    m.PushU32(static_cast<uint32_t>(list.size()));
}

void PushShortPlane(NetworkMessage& m, const PlaneElement& e) {
    m.PushU16(e.cell);
    m.PushU16(0);
    // Only the low eight bits of the code go out here: 0x0123 would be written as 0x23.
    m.PushU8(static_cast<uint8_t>(e.code));
}

void PushWidePlane(NetworkMessage& m, const PlaneElement& e) {
    m.PushU16(e.cell);
    m.PushU16(0);
    m.PushU16(e.code);
}

void PushCreature(NetworkMessage& m, const CreatureRecord& c) {
    m.PushU16(c.cell);
    m.PushU64(c.creatureKey);
    m.PushBool(false);  // not used
    // The flags, like the colours at the end, carry no count, so their number is part of the
    // format.
    for (bool flag : c.flags) m.PushBool(flag);
    m.PushU16(c.creatureId);
    m.PushU16(c.kind);
    m.PushU8(c.morphType);
    m.PushU8(c.facing);
    m.PushU8(c.stepDirection);
    m.PushU16(c.hp);
    m.PushU16(c.maxHp);
    m.PushU8(c.lookA);
    m.PushU8(c.lookB);
    // The item words go out as 1, 2, 6, 4, 0, 3, 5, with the variant flag after 2; sorting them
    // would change the format.
    m.PushU16(c.itemWord1);
    m.PushU16(c.itemWord2);
    m.PushBool(c.variant);
    m.PushU16(c.itemWord6);
    m.PushU16(c.itemWord4);
    m.PushU16(c.itemWord0);
    m.PushU16(c.itemWord3);
    m.PushU16(c.itemWord5);
    m.PushU8(c.npcRole);
    for (uint8_t colour : c.colours) m.PushU8(colour);
}

// One entry for each run of effects from the same source cell.
void PushDirectedEffects(NetworkMessage& m, const std::vector<DirectedEffect>& effects) {
    uint32_t entries = 0;
    // Only neighbours are joined: source cells 5, 5, 9, 5 give three entries with 2, 1 and 1
    // effects, then the total 3.
    for (std::size_t first = 0; first < effects.size();) {
        std::size_t end = first + 1;
        while (end < effects.size() && effects[end].sourceCell == effects[first].sourceCell) ++end;
        m.PushU16(effects[first].sourceCell);
        for (std::size_t i = first; i < end; ++i) {
            m.PushU16(effects[i].effectId);
            m.PushU16(effects[i].effectType);
            m.PushU16(effects[i].targetCell);
        }
        m.PushU32(static_cast<uint32_t>(end - first));
        ++entries;
        first = end;
    }
    m.PushU32(entries);
}
}  // namespace

NetworkMessage WriteWorldUpdate(const WorldUpdateRecord& u) {
    NetworkMessage m(MsgWorldUpdate);
    m.PushBool(u.isGhost);
    m.PushBool(u.isAttacking);
    m.PushU16(u.targetCell);
    m.PushU8(u.zoneCondition);
    m.PushU16(u.row);
    m.PushU16(u.col);
    m.PushU8(u.lightingMode);
    // The columns go minimum first, but the rows maximum first.
    m.PushU16(u.knownArea.minCol);
    m.PushU16(u.knownArea.maxCol);
    m.PushU16(u.knownArea.maxRow);
    m.PushU16(u.knownArea.minRow);
    m.PushBool(u.proximity.inBank);
    m.PushBool(u.proximity.inShop);
    m.PushBool(u.proximity.flag3);
    m.PushBool(u.proximity.atTrader);
    m.PushBool(u.proximity.atSpecialTrader);
    for (uint8_t stat : u.stats) m.PushU8(stat);
    m.PushU16(u.food);
    PushList(m, u.groundOverlays, PushShortPlane);
    PushList(m, u.effectCodes, PushShortPlane);
    PushList(m, u.groundItems, PushWidePlane);
    PushList(m, u.cellEffects, [](NetworkMessage& w, const CellEffectElement& e) {
        w.PushU16(e.cell);
        w.PushU16(e.effectId);
        w.PushU16(e.effectType);
    });
    PushList(m, u.buildingRevisions, [](NetworkMessage& w, const BuildingRevision& e) {
        w.PushU8(e.buildingId);
        w.PushU8(e.unused);
        w.PushU8(e.revision);
    });
    PushList(m, u.pets, [](NetworkMessage& w, const PetElement& e) {
        w.PushU16(e.species);
        w.PushU8(e.command);
        w.PushU8(e.hunger);
        w.PushBool(e.inStable);
        w.PushBool(e.active);
    });
    PushList(m, u.creatures, PushCreature);
    PushDirectedEffects(m, u.directedEffects);
    PushList(m, u.soundGroups, [](NetworkMessage& w, uint16_t group) { w.PushU16(group); });
    return m;
}
