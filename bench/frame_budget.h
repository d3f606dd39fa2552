#pragma once
// The time of a piece of work against one frame's budget (60 frames a
// second), for the benchmarks that time messages by hand: the messages
// dispatched with the work that follows them, and the frames after them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "net/handlers/dispatcher.h"
#include "net/network_message.h"

inline constexpr double kFrameBudgetMs = 1000.0 / 60;

template <typename Work>
double SecondsOf(Work work) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The middle value (the upper one of an even count); 0 for none.
inline double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The counter "frames": the mean time of a round in frame budgets.
inline void CountFrames(benchmark::State& state, double totalSeconds) {
    state.counters["frames"] = totalSeconds * 1000 / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}

// Times the dispatch of fresh copies of the messages, in order, and then
// `work`, each time after `fresh` (neither the copies nor `fresh` is timed).
template <typename Fresh, typename Work>
void TimeRounds(benchmark::State& state, const std::vector<NetworkMessage>& messages, Fresh fresh, Work work) {
    double total = 0;
    std::vector<NetworkMessage> copies;
    for (auto _ : state) {
        fresh();
        copies = messages;
        const double seconds = SecondsOf([&] {
            for (NetworkMessage& copy : copies) nw_DispatchMessage(copy);
            work();
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    CountFrames(state, total);
}

// The same for one message.
template <typename Fresh, typename Work>
void TimeRounds(benchmark::State& state, const NetworkMessage& message, Fresh fresh, Work work) {
    TimeRounds(state, std::vector<NetworkMessage>{message}, fresh, work);
}

// Times `work` alone, once an iteration: a frame after the message.
template <typename Work>
void TimeFrames(benchmark::State& state, Work work) {
    double total = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf(work);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    CountFrames(state, total);
}
