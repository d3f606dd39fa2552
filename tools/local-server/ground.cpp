/*
 * Moves gold and items between the player's pack and the pile on the player's cell, and builds the
 * messages that report it. Takes go through TakeRow, which changes pack and pile together or
 * neither; drops first find or create the pile, then fill it. Both end by removing a pile left
 * empty, so pointers and references into the piles vector must not be used after that. The world
 * update is built last, once the piles are settled.
 */
#include "ground.h"

#include <algorithm>

#include "ground_codes.h"
#include "pack.h"
#include "state/item_list_rules.h"
#include "tools/dev_world_ground.h"
#include "world_view.h"

namespace {
// Row 0 holds gold as an amount read through ReadGoldSlot, so it is tested apart from the item
// rows.
bool IsEmpty(const GroundPile& pile) {
    if (ReadGoldSlot(pile.items[0]) != 0) return false;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
        if (pile.items[slot].itemId != 0) return false;
    return true;
}

// Gone from the world once nothing is left of it.
void RemoveIfEmpty(DevWorld& world, const GroundPile& pile) {
    if (!IsEmpty(pile)) return;
    // The cell is copied because the pile itself lives in the vector being erased from, and its
    // storage is overwritten as later piles shift down.
    const WorldCell at = pile.at;
    std::erase_if(world.piles, [at](const GroundPile& p) { return p.at == at; });
}

// After a take: the pile's new contents (none when it is gone: the client
// then closes its Get window) and the world that shows what is left of it.
void AfterTake(DevWorld& world, GroundPile& pile, std::vector<NetworkMessage>& out) {
    // The contents must be read before the removal, which can leave the reference pointing at
    // another pile or past the end.
    out.push_back(IsEmpty(pile) ? PileMessage(ItemSlotList{}, "") : PileMessage(pile.items, pile.title));
    RemoveIfEmpty(world, pile);
    out.push_back(SendableWorldUpdate(world));
}

// The pile on the player's cell, a new one when none lies there.
GroundPile& PileUnderPlayer(DevWorld& world) {
    if (GroundPile* pile = PileAt(world, world.player.at)) return *pile;
    // Adding a pile may move the vector's storage, so pointers to piles found earlier no longer
    // hold.
    world.piles.push_back(GroundPile{world.player.at, "", {}});
    return world.piles.back();
}

// Moves units of one row of the pile into the pack; false when nothing moved.
bool TakeRow(DevWorld& world, GroundPile& pile, int row, uint32_t amount, std::vector<NetworkMessage>& out) {
    ItemSlotList& pack = world.player.pack;
    if (row == 0) {
        // A request for 500 from a pile of 120 offers GoldTaken 120; what it returns is the sum
        // that leaves the pile and enters the pack alike.
        const uint32_t gold = GoldTaken(pack, std::min(amount, ReadGoldSlot(pile.items[0])));
        if (gold == 0) return false;
        WriteGoldSlot(pile.items[0], ReadGoldSlot(pile.items[0]) - gold);
        out.push_back(GainGold(pack, gold, kReasonTaken));
        return true;
    }
    if (!IsItemRow(row) || pile.items[row].itemId == 0) return false;
    const uint16_t itemId = pile.items[row].itemId;
    const auto count = UnitsToMove(pile.items[row], amount, pack);
    if (!count) return false;
    // The pack gains first: if it refuses, the pile has not been touched and nothing is lost or
    // doubled.
    auto gained = GainItem(pack, itemId, *count, kReasonTaken);
    if (!gained) return false;
    TakeFromSlot(pile.items, row, *count);
    out.push_back(*gained);
    return true;
}
}  // namespace

GroundPile* PileAt(DevWorld& world, WorldCell at) {
    for (GroundPile& pile : world.piles)
        if (pile.at == at) return &pile;
    return nullptr;
}

uint16_t PileGroundCode(const GroundPile& pile) {
    if (!pile.title.empty()) return kCorpseGroundCode;
    if (ReadGoldSlot(pile.items[0]) != 0) return GroundCodeOf(0);
    // The lowest listPosition wins, not the lowest slot: with slot 5 at position 3 and slot 9 at
    // position 1, slot 9 gives the picture.
    int first = -1;
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
        if (pile.items[slot].itemId != 0 && (first < 0 || pile.items[slot].listPosition < pile.items[first].listPosition))
            first = slot;
    return first >= 0 ? GroundCodeOf(pile.items[first].itemId) : 0;
}

std::vector<NetworkMessage> AnswerPileContents(DevWorld& world) {
    const GroundPile* pile = PileAt(world, world.player.at);
    return {pile ? PileMessage(pile->items, pile->title) : PileMessage(ItemSlotList{}, "")};
}

std::vector<NetworkMessage> AnswerTake(DevWorld& world, int row, uint32_t amount) {
    std::vector<NetworkMessage> out;
    GroundPile* pile = PileAt(world, world.player.at);
    if (pile == nullptr) return AnswerPileContents(world);
    // A refused take leaves the pile in place, so its pointer still serves for the messages below.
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
    bool moved = false;
    // TakeRow stands before the || so that it runs for every row even after one has moved. Rows
    // that do not fit stay in the pile, and the amount passed is a ceiling that TakeRow cuts to
    // what is there.
    for (int row = 0; row <= kLastItemRow; ++row) moved = TakeRow(world, *pile, row, kGoldCap, out) || moved;
    // The client asks for the pile again at once (action 16).
    RemoveIfEmpty(world, *pile);
    if (moved) out.push_back(SendableWorldUpdate(world));
    return out;
}

std::vector<NetworkMessage> AnswerDrop(DevWorld& world, int row, uint32_t count) {
    ItemSlotList& pack = world.player.pack;
    if (!IsItemRow(row) || pack[row].itemId == 0) return {PackMessage(pack)};
    GroundPile& pile = PileUnderPlayer(world);
    // The pile may have been created just above for this drop, so a failed move has to clear it
    // away again or an empty pile would stay on the ground.
    auto lost = MoveToList(pack, row, count, pile.items, kReasonDropped);
    if (!lost) {
        RemoveIfEmpty(world, pile);
        return {PackMessage(pack)};
    }
    return {*lost, SendableWorldUpdate(world)};
}

std::vector<NetworkMessage> AnswerDropGold(DevWorld& world, uint32_t amount) {
    ItemSlotList& pack = world.player.pack;
    GroundPile& pile = PileUnderPlayer(world);
    // The sum is settled before either side changes: no more than the pack holds, then what
    // GoldTaken allows for the pile's list. The pile is credited only once LoseGold has succeeded.
    amount = GoldTaken(pile.items, std::min(amount, ReadGoldSlot(pack[0])));
    auto lost = LoseGold(pack, amount, kReasonDropped);
    if (!lost) {
        RemoveIfEmpty(world, pile);
        return {PackMessage(pack)};
    }
    WriteGoldSlot(pile.items[0], ReadGoldSlot(pile.items[0]) + amount);
    return {*lost, SendableWorldUpdate(world)};
}
