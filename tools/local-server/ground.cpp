#include "ground.h"

#include <algorithm>

#include "ground_codes.h"
#include "pack.h"
#include "state/item_list_rules.h"
#include "world_view.h"

namespace {
bool IsEmpty(const GroundPile& pile) {
    if (ReadGoldSlot(pile.items[0]) != 0) return false;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
        if (pile.items[slot].itemId != 0) return false;
    return true;
}

// After a take: the pile's new contents, or, when it is empty, the world
// without it (the client then closes its Get window).
void AfterTake(DevWorld& world, GroundPile& pile, std::vector<NetworkMessage>& out) {
    if (!IsEmpty(pile)) {
        out.push_back(PileMessage(pile.items, pile.title));
        return;
    }
    const WorldCell at = pile.at;
    std::erase_if(world.piles, [at](const GroundPile& p) { return p.at == at; });
    out.push_back(PileMessage(ItemSlotList{}, ""));
    out.push_back(SendableWorldUpdate(world));
}

// Moves units of one row of the pile into the pack; false when nothing moved.
bool TakeRow(DevWorld& world, GroundPile& pile, int row, uint32_t amount, std::vector<NetworkMessage>& out) {
    ItemSlotList& pack = world.player.pack;
    if (row == 0) {
        const uint32_t gold = std::min(amount, ReadGoldSlot(pile.items[0]));
        if (gold == 0) return false;
        WriteGoldSlot(pile.items[0], ReadGoldSlot(pile.items[0]) - gold);
        out.push_back(GainGold(pack, gold, kReasonTaken));
        return true;
    }
    if (!IsItemRow(row) || pile.items[row].itemId == 0) return false;
    const uint16_t itemId = pile.items[row].itemId;
    const uint16_t count = MovableCount(pile.items[row], amount);
    auto gained = GainItem(pack, itemId, count, kReasonTaken);
    if (!gained) return false;
    TakeFromSlot(pile.items, row, count);
    out.push_back(*gained);
    return true;
}
}  // namespace

GroundPile* PileAt(DevWorld& world, WorldCell at) {
    for (GroundPile& pile : world.piles)
        if (pile.at == at) return &pile;
    return nullptr;
}

std::vector<NetworkMessage> AnswerPileContents(DevWorld& world) {
    const GroundPile* pile = PileAt(world, world.player.at);
    return {pile ? PileMessage(pile->items, pile->title) : PileMessage(ItemSlotList{}, "")};
}

std::vector<NetworkMessage> AnswerTake(DevWorld& world, int row, uint32_t amount) {
    std::vector<NetworkMessage> out;
    GroundPile* pile = PileAt(world, world.player.at);
    if (pile == nullptr) return AnswerPileContents(world);
    if (!TakeRow(world, *pile, row, amount, out)) {
        // Nothing moved: the client's copies are set right.
        out.push_back(PackMessage(world.player.pack));
        out.push_back(PileMessage(pile->items, pile->title));
        return out;
    }
    AfterTake(world, *pile, out);
    return out;
}

std::vector<NetworkMessage> AnswerTakeAll(DevWorld& world) {
    std::vector<NetworkMessage> out;
    GroundPile* pile = PileAt(world, world.player.at);
    if (pile == nullptr) return out;
    for (int row = 0; row <= kLastItemRow; ++row) TakeRow(world, *pile, row, kGoldCap, out);
    // The client asks for the pile again at once (action 16).
    if (IsEmpty(*pile)) {
        const WorldCell at = pile->at;
        std::erase_if(world.piles, [at](const GroundPile& p) { return p.at == at; });
        out.push_back(SendableWorldUpdate(world));
    }
    return out;
}

std::vector<NetworkMessage> AnswerDrop(DevWorld& world, int row, uint32_t count) {
    ItemSlotList& pack = world.player.pack;
    if (!IsItemRow(row) || pack[row].itemId == 0) return {PackMessage(pack)};
    GroundPile* pile = PileAt(world, world.player.at);
    if (pile == nullptr) {
        world.piles.push_back(GroundPile{world.player.at, "", GroundCodeOf(pack[row].itemId), {}});
        pile = &world.piles.back();
    }
    auto lost = MoveToList(pack, row, count, pile->items, kReasonDropped);
    if (!lost) return {PackMessage(pack)};
    return {*lost, SendableWorldUpdate(world)};
}

std::vector<NetworkMessage> AnswerDropGold(DevWorld& world, uint32_t amount) {
    ItemSlotList& pack = world.player.pack;
    amount = std::min(amount, ReadGoldSlot(pack[0]));
    auto lost = LoseGold(pack, amount, kReasonDropped);
    if (!lost) return {PackMessage(pack)};
    GroundPile* pile = PileAt(world, world.player.at);
    if (pile == nullptr) {
        world.piles.push_back(GroundPile{world.player.at, "", GroundCodeOf(0), {}});
        pile = &world.piles.back();
    }
    WriteGoldSlot(pile->items[0], ReadGoldSlot(pile->items[0]) + amount);
    return {*lost, SendableWorldUpdate(world)};
}
