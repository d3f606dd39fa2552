// Decoding and applying the two largest server messages: a full world update
// (all 252 cells holding a creature, ground items, overlays, effect codes,
// spell effects and sound groups) and a full pack refresh. Each is reported
// in ns per message beside a plain reference of the same run: one pass that
// sums the message's bytes.
#include <benchmark/benchmark.h>

#include <numeric>

#include "data/item_conditions.h"
#include "data/item_type.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/handlers/dispatcher.h"
#include "net/handlers/handler_seams.h"
#include "net/handlers/item_list_messages.h"
#include "net/handlers/world_update.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"

namespace {
void NoSound(uint16_t) {}

WorldUpdateRecord FullWorld() {
    WorldUpdateRecord u;
    u.targetCell = 91;
    u.row = 1400;
    u.col = 1500;
    u.knownArea = KnownAreaBounds{0, 2999, 2999, 0};
    u.stats = {24, 18, 15, 3, 0, 1, 20, 30, 1, 0, 2, 7, 25, 3, 12, 6, 14};
    u.food = 4200;
    for (uint16_t cell = 0; cell < kScreenCellCount; ++cell) {
        CreatureRecord c;
        c.cell = cell;
        c.creatureId = static_cast<uint16_t>(1 + cell);
        c.creatureKey = 1000u + cell;
        // Characters, humanoid NPCs and beasts in turn.
        const uint16_t kinds[] = {1, 2, 99, 9, 22};
        c.kind = kinds[cell % 5];
        c.npcRole = static_cast<uint8_t>(cell % 7);
        c.facing = static_cast<uint8_t>(cell % 8);
        c.stepDirection = static_cast<uint8_t>(cell % 9);
        c.hp = 50;
        c.maxHp = 100;
        c.itemWord0 = 1;
        c.itemWord1 = 74;
        c.itemWord2 = 58;
        c.flags[0] = cell % 2 == 0;
        u.creatures.push_back(c);
        u.groundItems.push_back({cell, static_cast<uint16_t>(1 + cell % 449)});
        u.groundOverlays.push_back({cell, static_cast<uint16_t>(cell % 13)});
        u.effectCodes.push_back({cell, static_cast<uint16_t>(cell % 70)});
    }
    // Every effect slot taken: cell effects and missiles.
    for (uint16_t i = 0; i < 15; ++i) u.cellEffects.push_back({static_cast<uint16_t>(i * 16), uint16_t(100 + i), 1});
    for (uint16_t i = 0; i < 10; ++i) u.directedEffects.push_back({90, uint16_t(200 + i), 2, static_cast<uint16_t>(i * 20)});
    for (uint8_t id = 0; id < 20; ++id) u.buildingRevisions.push_back({id, 0, 1});
    for (uint16_t i = 0; i < 7; ++i) u.pets.push_back({uint16_t(9 + i), 1, 5, false, true});
    for (uint16_t group = 1; group <= 12; ++group) u.soundGroups.push_back(group);
    return u;
}

NetworkMessage FullRefresh() {
    BuildItemTypeTable();
    InitItemConditionTable();
    ItemSlotList pack{};
    pack[0] = ItemSlot{4, 210, 0};
    for (int slot = 1; slot < kItemSlotCount; ++slot) {
        pack[slot] = ItemSlot{static_cast<uint16_t>(255 + slot), static_cast<uint16_t>(slot), static_cast<uint8_t>(slot)};
    }
    return PackRefreshMessage(pack, pack.size());
}

// The client moves each message out of its inbox, so the copies the
// handlers take apart are made outside the timed part, a batch at a time.
constexpr std::size_t kBatch = 256;

template <typename Use>
void OverCopies(benchmark::State& state, const NetworkMessage& sample, Use use) {
    std::vector<NetworkMessage> copies;
    std::size_t next = kBatch;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            copies.assign(kBatch, sample);
            next = 0;
            state.ResumeTiming();
        }
        use(copies[next++]);
    }
    state.SetItemsProcessed(state.iterations());
}

// The reference: one pass over the message's bytes, the least any handler
// could do with them.
void SumBytes(benchmark::State& state, const NetworkMessage& sample) {
    OverCopies(state, sample, [](NetworkMessage& m) {
        benchmark::DoNotOptimize(std::accumulate(m.body.begin(), m.body.end(), 0u));
    });
}

void Dispatch(benchmark::State& state, const NetworkMessage& sample) {
    OverCopies(state, sample, [](NetworkMessage& m) { benchmark::DoNotOptimize(nw_DispatchMessage(m)); });
}

void BM_FullWorldUpdate(benchmark::State& state) {
    GetMessageHandlerSeams().playSoundFromGroup = NoSound;
    const NetworkMessage sample = WriteWorldUpdate(FullWorld());
    NetworkMessage first = sample;
    nw_DispatchMessage(first);  // the first update's revision queries and time request
    Dispatch(state, sample);
}
BENCHMARK(BM_FullWorldUpdate);

void BM_FullWorldUpdateReference(benchmark::State& state) { SumBytes(state, WriteWorldUpdate(FullWorld())); }
BENCHMARK(BM_FullWorldUpdateReference);

void BM_FullPackRefresh(benchmark::State& state) { Dispatch(state, FullRefresh()); }
BENCHMARK(BM_FullPackRefresh);

void BM_FullPackRefreshReference(benchmark::State& state) { SumBytes(state, FullRefresh()); }
BENCHMARK(BM_FullPackRefreshReference);
}  // namespace
