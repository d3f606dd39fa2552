#include "combat.h"

#include <algorithm>

#include "loopback/player_moves.h"
#include "state/item_list_rules.h"
#include "tools/dev_world_ground.h"
#include "world_view.h"

namespace {
constexpr int64_t kBlowGapMs = 600;
constexpr uint16_t kBlowDamage = 12;
constexpr int64_t kRespawnMs = 45000;

void Die(DevWorld& world, Being& beast, int64_t nowMs) {
    beast.alive = false;
    beast.hp = 0;
    beast.respawnAtMs = nowMs + kRespawnMs;
    world.player.attackTarget = 0;
    GroundPile corpse;
    corpse.at = beast.at;
    corpse.title = beast.name;
    corpse.code = kCorpseGroundCode;
    int slot = kFirstItemRow;
    for (const auto& [itemId, count] : beast.loot) {
        if (itemId == 0) {
            WriteGoldSlot(corpse.items[0], count);
        } else if (slot <= kLastItemRow) {
            corpse.items[slot] = ItemSlot{itemId, count, uint8_t(slot)};
            ++slot;
        }
    }
    // A corpse on a pile's cell takes its place.
    std::erase_if(world.piles, [&](const GroundPile& p) { return p.at == corpse.at; });
    world.piles.push_back(corpse);
}
}  // namespace

std::vector<NetworkMessage> AnswerAttack(DevWorld& world, uint16_t creatureId) {
    const Being* target = FindBeing(world, creatureId);
    if (target == nullptr || !target->alive) return {};
    // Townsfolk and other characters are not fought.
    if (target->kind == 1 || target->kind == 2 || target->kind == 99)
        return {SampleSpeech(0, 0, target->name + " will not fight you.")};
    world.player.attackTarget = creatureId;
    world.player.nextBlowMs = WorldNowMs();
    return {SendableWorldUpdate(world)};
}

bool AdvanceFight(DevWorld& world, int64_t nowMs) {
    bool changed = false;
    for (Being& b : world.beings) {
        if (b.alive || nowMs < b.respawnAtMs) continue;
        // Back at home with full health, unless the player stands there.
        if (b.home == world.player.at) continue;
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
    p.nextBlowMs = nowMs + kBlowGapMs;
    target->hp = uint16_t(target->hp > kBlowDamage ? target->hp - kBlowDamage : 0);
    if (target->hp == 0) Die(world, *target, nowMs);
    return true;
}
