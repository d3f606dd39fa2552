/*
 * Changes the worn slots or a pack row's condition in the player's record, then reports what is
 * stored, so a refused equip still tells the client what is really worn.
 */
#include "equipment.h"

#include "data/item_conditions.h"
#include "net/message_type.h"
#include "state/item_list_rules.h"
#include "world_view.h"

NetworkMessage EquipmentMessage(const DevPlayer& player) {
    NetworkMessage m(MsgEquipmentSlots);
    for (uint16_t row : player.equipment) m.PushU16(row);
    m.PushU32(uint32_t(player.equipment.size()));
    return m;
}

std::vector<NetworkMessage> AnswerEquip(DevWorld& world, int slot, int row) {
    DevPlayer& p = world.player;
    // The row is range-checked before it indexes the pack; row 0 needs no item, as it empties the
    // slot.
    if (slot >= 0 && slot < int(p.equipment.size()) && (row == 0 || (IsItemRow(row) && p.pack[row].itemId != 0)))
        p.equipment[size_t(slot)] = uint16_t(row);
    return {EquipmentMessage(p), SendableWorldUpdate(world)};
}

// Here the row's count holds a condition, not a number of units. A row out of range or without an
// item gets no message at all.
std::vector<NetworkMessage> AnswerRepair(DevWorld& world, int row) {
    ItemSlotList& pack = world.player.pack;
    if (!IsItemRow(row) || pack[row].itemId == 0) return {};
    // The best condition of the default scale, or of its raised range for a
    // raised piece.
    pack[row].count = uint16_t(pack[row].count > kDefaultConditionLimit ? kDefaultConditionRaisedTop
                                                                          : kDefaultConditionLimit);
    NetworkMessage m(MsgRepairResult);
    m.PushU8(uint8_t(row));
    m.PushU16(pack[row].count);
    return {m};
}
