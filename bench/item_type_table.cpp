// Start-up cost of filling the item type table, and the cost of a lookup.
#include <benchmark/benchmark.h>

#include "data/item_type.h"

static void BM_BuildItemTypeTable(benchmark::State& state) {
    for (auto _ : state) {
        BuildItemTypeTable();
        benchmark::DoNotOptimize(GetItemType(1).speed);
    }
}
BENCHMARK(BM_BuildItemTypeTable);

static void BM_GetItemTypeAcrossTheWireRange(benchmark::State& state) {
    BuildItemTypeTable();
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetItemType(id).weight);
        id = (id + 7919) & 0xFFFF;  // every 16-bit id, in and beyond the table
    }
}
BENCHMARK(BM_GetItemTypeAcrossTheWireRange);
