/*
 * Runs the player's one fight and brings dead creatures back. AnswerAttack only notes the target;
 * the blows fall in AdvanceFight, which has to be called again and again with times from the same
 * clock as WorldNowMs. A last blow goes through Die, which leaves the corpse and sets the return
 * time that later calls of AdvanceFight check. A dead creature stays in the world's list, marked
 * as not alive, and an attackTarget of 0 means no fight.
 */
#include "combat.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ground.h"
#include "net/message_type.h"
#include "pack.h"
#include "spoken_lines.h"
#include "state/item_list_rules.h"
#include "world_view.h"

namespace {
// With 12 damage a blow, a creature of 30 health takes three blows (12, 12 and 6), the third at
// least 1200 ms after the first.
constexpr int64_t kBlowGapMs = 600;
constexpr int64_t kRespawnMs = 45000;
// The client's game message "That creature is too far away."
constexpr uint8_t kTooFarAwayMessage = 78;

NetworkMessage GameEvent(uint8_t code) {
    NetworkMessage m(MsgGameEvent);
    m.PushU8(code);
    return m;
}

void Die(DevWorld& world, Being& beast, int64_t nowMs) {
    beast.alive = false;
    beast.hp = 0;
    beast.respawnAtMs = nowMs + kRespawnMs;
    world.player.attackTarget = 0;
    GroundPile corpse;
    corpse.at = beast.at;
    corpse.title = beast.name;
    // A corpse on a pile's cell takes its place and what it held, first, so
    // that nothing dropped there is lost; the loot fills the slots left.
    uint64_t gold = 0;
    // Holds copies, since the old pile is erased before the corpse is filled.
    std::vector<ItemSlot> things;
    if (const GroundPile* pile = PileAt(world, corpse.at)) {
        gold = ReadGoldSlot(pile->items[0]);
        for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
            if (pile->items[slot].itemId != 0) things.push_back(pile->items[slot]);
        std::stable_sort(things.begin(), things.end(),
                         [](const ItemSlot& a, const ItemSlot& b) { return a.listPosition < b.listPosition; });
        std::erase_if(world.piles, [&](const GroundPile& p) { return p.at == corpse.at; });
    }
    for (const auto& [itemId, count] : beast.loot) {
        // An item id of 0 in the loot stands for gold.
        if (itemId == 0) gold += count;
        else things.push_back(ItemSlot{itemId, count, 0});
    }
    // Summed in 64 bits and capped: 4294967295 and 10 more would wrap to 9 in 32 bits.
    WriteGoldSlot(corpse.items[0], uint32_t(std::min<uint64_t>(gold, UINT32_MAX)));
    // Loot of an item the pile held already joins its stack when it stacks.
    for (const ItemSlot& thing : things) {
        const int slot = SlotFor(corpse.items, thing.itemId);
        if (slot < 0) break;
        AddToSlot(corpse.items, slot, thing.itemId, thing.count);
    }
    world.piles.push_back(corpse);
}
}  // namespace

std::vector<NetworkMessage> AnswerAttack(DevWorld& world, uint16_t creatureId) {
    const Being* target = FindBeing(world, creatureId);
    if (target == nullptr || !target->alive) return {};
    // Townsfolk and other characters are not fought.
    if (target->kind == 1 || target->kind == 2 || target->kind == 99)
        return SystemLines(target->name + " will not fight you.");
    world.player.attackTarget = creatureId;
    // Due at once, so the next AdvanceFight can strike.
    world.player.nextBlowMs = WorldNowMs();
    world.player.toldOutOfReach = false;
    return {SendableWorldUpdate(world)};
}

bool AdvanceFight(DevWorld& world, int64_t nowMs, std::vector<NetworkMessage>& said) {
    bool changed = false;
    for (Being& b : world.beings) {
        if (b.alive || nowMs < b.respawnAtMs) continue;
        // Back at home with full health, unless someone stands there.
        if (!IsCellFree(world, b.home)) continue;
        b.alive = true;
        b.at = b.home;
        b.hp = b.maxHp;
        changed = true;
    }
    DevPlayer& p = world.player;
    if (p.attackTarget == 0 || nowMs < p.nextBlowMs) return changed;
    Being* target = FindBeing(world, p.attackTarget);
    if (target == nullptr || !target->alive || ScreenCellOf(p, target->at) < 0) {
        p.attackTarget = 0;
        return true;
    }
    if (CellDistance(p.at, target->at) > kBlowReach) {
        if (!p.toldOutOfReach) said.push_back(GameEvent(kTooFarAwayMessage));
        // The time of the next blow is not moved on here, so a waiting blow lands at the first
        // call that finds the player in reach.
        p.toldOutOfReach = true;
        return changed;
    }
    p.toldOutOfReach = false;
    p.nextBlowMs = nowMs + kBlowGapMs;
    // Never more than the health left, which is unsigned and would wrap below 0; at 6 health the
    // log says 6.
    const uint16_t damage = std::min(target->hp, kBlowDamage);
    target->hp = uint16_t(target->hp - damage);
    AddLines(said, SystemLines("You hit the " + target->name + " for " + std::to_string(damage) + " damage."));
    if (target->hp == 0) {
        Die(world, *target, nowMs);
        AddLines(said, SystemLines("The " + target->name + " dies."));
    }
    return true;
}
