// The longest lists a server message can carry (a 16 MiB body of one list),
// each dispatched through the client's dispatcher and handlers against one
// frame's budget of 16.7 ms (the counter "frames" is the time over that
// budget) and beside the same message with a list of ordinary length in the
// same run:
// - tracking marks: 2.4 M marks, of which the map window shows 20;
// - equipment rows: 8.4 M rows, of which the 15 slots use 15;
// - a map change: 2.8 M listed tiles, all on one cell or spread over the
//   whole map (then the stamp's writes, one cache line and page of the
//   18 MB map each, cost more than reading the list);
// - a world update with 2.8 M cell effects, every one a different effect
//   (the first 25 take the slots, every later one finds none);
// - a world update with 2.8 M directed effects of no target;
// - key bindings: 131,072 binding messages of 4 KiB commands, for every key
//   code and modifier set the message can name (the counter "kept" is the
//   bindings the client holds afterwards).
// Every round dispatches a fresh copy of the message (the copy is not timed).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frame_budget.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/frame_reader.h"
#include "net/handlers/handler_seams.h"
#include "net/message_type.h"
#include "shell/installed_services.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/tracking_marks.h"

namespace {
constexpr std::size_t kLongestBody = kMaxReceivedBodyLength;

void NoSound(uint16_t) {}

void Ready() {
    static const bool installed = [] {
        InstallClientServices();
        GetMessageHandlerSeams().playSoundFromGroup = NoSound;
        return true;
    }();
    benchmark::DoNotOptimize(installed);
}

// Appends count records, each made by record(i) into `bytes` bytes, in bulk:
// the 16 MiB bodies are built in a blink rather than field by field.
template <typename Record>
void AppendRecords(NetworkMessage& message, uint32_t count, std::size_t bytes, Record record) {
    const std::size_t start = message.body.size();
    message.body.resize(start + static_cast<std::size_t>(count) * bytes);
    for (uint32_t i = 0; i < count; ++i) record(i, message.body.data() + start + static_cast<std::size_t>(i) * bytes);
}

void PutU16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value >> 8);
    at[1] = static_cast<uint8_t>(value);
}

void PutU32(uint8_t* at, uint32_t value) {
    PutU16(at, static_cast<uint16_t>(value >> 16));
    PutU16(at + 2, static_cast<uint16_t>(value));
}

// A spread of map cells for record i: neighbouring records far apart.
uint16_t SpreadRow(uint32_t i) { return static_cast<uint16_t>((i * 2654435761u >> 8) % 3000); }
uint16_t SpreadCol(uint32_t i) { return static_cast<uint16_t>((i * 40503u + i / 3000) % 3000); }

constexpr std::size_t kMarkBytes = 7;
NetworkMessage TrackingMarks(uint32_t count) {
    NetworkMessage message(MsgTrackingMarks);
    message.PushU16(1400);
    message.PushU16(1500);
    AppendRecords(message, count, kMarkBytes, [](uint32_t i, uint8_t* at) {
        PutU16(at, SpreadRow(i));
        PutU16(at + 2, SpreadCol(i));
        at[4] = static_cast<uint8_t>(i % 4);
        at[5] = static_cast<uint8_t>(i % 2);
        at[6] = 0;
    });
    message.PushU32(count);
    return message;
}

NetworkMessage EquipmentRows(uint32_t count) {
    NetworkMessage message(MsgEquipmentSlots);
    AppendRecords(message, count, 2, [](uint32_t i, uint8_t* at) { PutU16(at, static_cast<uint16_t>(i % 39)); });
    message.PushU32(count);
    return message;
}

constexpr std::size_t kTileBytes = 6;
NetworkMessage MapChange(uint32_t count, bool spread) {
    NetworkMessage message(MsgMapChange);
    message.PushU8(3);   // building index
    message.PushU8(1);   // kind
    message.PushU16(1400);
    message.PushU16(1500);
    message.PushBool(false);
    AppendRecords(message, count, kTileBytes, [spread](uint32_t i, uint8_t* at) {
        PutU16(at, static_cast<uint16_t>(256 + i % 1000));
        PutU16(at + 2, spread ? SpreadRow(i) : 1450);
        PutU16(at + 4, spread ? SpreadCol(i) : 1550);
    });
    message.PushU32(count);
    return message;
}

constexpr std::size_t kCellEffectBytes = 6;
// Cell effects of as many different effects as there are: effect ids 1 to
// 59999, then the next effect type.
NetworkMessage CellEffects(uint32_t count) {
    WorldUpdateRecord update = SampleWorldRecord(1400, 1500);
    update.cellEffects.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        update.cellEffects[i] = CellEffectElement{static_cast<uint16_t>(i % kScreenCellCount),
                                                  static_cast<uint16_t>(1 + i % 59999),
                                                  static_cast<uint16_t>(1 + (i / 59999) % 255)};
    return WriteWorldUpdate(update);
}

constexpr std::size_t kEmptyDirectedEffectBytes = 6;  // the source cell and a count of no target
NetworkMessage DirectedEffects(uint32_t count) {
    // The sample ends in the counts of its empty directed effects and sound groups.
    NetworkMessage message = SampleWorldUpdate(1400, 1500);
    message.PopU32();
    message.PopU32();
    AppendRecords(message, count, kEmptyDirectedEffectBytes, [](uint32_t i, uint8_t* at) {
        PutU16(at, static_cast<uint16_t>(i % kScreenCellCount));
        PutU32(at + 2, 0);
    });
    message.PushU32(count);
    message.PushU32(0);  // no sound groups
    return message;
}

constexpr std::size_t kBindingCommandBytes = 4096;
std::vector<NetworkMessage> Bindings(uint32_t count) {
    std::vector<NetworkMessage> messages;
    const std::string command = "/" + std::string(kBindingCommandBytes - 1, 'c');
    for (uint32_t i = 0; i < count; ++i) {
        NetworkMessage message(MsgHotkeyBinding);
        message.PushString(command);
        message.PushU16(0);  // no item: the command
        // Ordinary bindings go to F1 to F15 and the digits; the long run
        // goes through every key code with each of the eight modifier sets.
        const uint32_t key = count <= 25 ? (i < 15 ? 85 + i : 26 + (i - 15)) : i / 8;
        message.PushU16(static_cast<uint16_t>(key));
        message.PushBool((i & 1) != 0);
        message.PushBool((i & 2) != 0);
        message.PushBool((i & 4) != 0);
        messages.push_back(std::move(message));
    }
    return messages;
}

void Nothing() {}

void ClearEffectSlots() { GetActiveEffects().fill(ActiveEffect{}); }

// Arguments: the marks in the message.
void BM_TrackingMarks(benchmark::State& state) {
    Ready();
    TimeRounds(state, TrackingMarks(static_cast<uint32_t>(state.range(0))), Nothing, Nothing);
    state.counters["kept"] = GetTrackingMarks().markCount;
}

void BM_EquipmentRows(benchmark::State& state) {
    Ready();
    TimeRounds(state, EquipmentRows(static_cast<uint32_t>(state.range(0))), Nothing, Nothing);
}

// Arguments: the tiles listed, and whether they are spread over the map.
void BM_MapChangeTiles(benchmark::State& state) {
    Ready();
    TimeRounds(state, MapChange(static_cast<uint32_t>(state.range(0)), state.range(1) != 0), Nothing, Nothing);
}

void BM_WorldUpdateCellEffects(benchmark::State& state) {
    Ready();
    TimeRounds(state, CellEffects(static_cast<uint32_t>(state.range(0))), ClearEffectSlots, Nothing);
}

void BM_WorldUpdateDirectedEffects(benchmark::State& state) {
    Ready();
    TimeRounds(state, DirectedEffects(static_cast<uint32_t>(state.range(0))), ClearEffectSlots, Nothing);
}

// Arguments: the number of binding messages, all dispatched in the round.
void BM_KeyBindings(benchmark::State& state) {
    Ready();
    TimeRounds(state, Bindings(static_cast<uint32_t>(state.range(0))), ClearHotkeys, Nothing);
    state.counters["kept"] = static_cast<double>(GetHotkeyBindings().size());
}

constexpr int64_t kMostMarks = (kLongestBody - 4 - 4) / kMarkBytes;
constexpr int64_t kMostEquipmentRows = (kLongestBody - 4) / 2;
constexpr int64_t kMostTiles = (kLongestBody - 7 - 4) / kTileBytes;
// What the sample world update takes besides the list: the longest list
// fills the rest of the body.
const std::size_t kSampleUpdateBytes = SampleWorldUpdate(1400, 1500).body.size();
const int64_t kMostCellEffects = (kLongestBody - kSampleUpdateBytes) / kCellEffectBytes;
const int64_t kMostDirectedEffects = (kLongestBody - kSampleUpdateBytes) / kEmptyDirectedEffectBytes;
}  // namespace

// Each message of ordinary length, then the longest in a few rounds: its
// untimed copy costs more than the dispatch of a list skipped in one step,
// and the copies would outlast the timed rounds by far.
constexpr int kLongRounds = 10;
#define OVERSIZED_LIST(function, argName, ordinary, longest)                                               \
    BENCHMARK(function)->ArgName(argName)->Arg(ordinary)->UseManualTime()->Unit(benchmark::kMillisecond); \
    BENCHMARK(function)->ArgName(argName)->Arg(longest)->Iterations(kLongRounds)->UseManualTime()->Unit(benchmark::kMillisecond)

OVERSIZED_LIST(BM_TrackingMarks, "marks", 5, kMostMarks);
OVERSIZED_LIST(BM_EquipmentRows, "rows", 15, kMostEquipmentRows);
BENCHMARK(BM_MapChangeTiles)->ArgNames({"tiles", "spread"})->Args({4, 1})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapChangeTiles)
    ->ArgNames({"tiles", "spread"})
    ->Args({kMostTiles, 0})
    ->Args({kMostTiles, 1})
    ->Iterations(kLongRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
OVERSIZED_LIST(BM_WorldUpdateCellEffects, "effects", 10, kMostCellEffects);
OVERSIZED_LIST(BM_WorldUpdateDirectedEffects, "effects", 3, kMostDirectedEffects);
BENCHMARK(BM_KeyBindings)->ArgName("messages")->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyBindings)->ArgName("messages")->Arg(131072)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
