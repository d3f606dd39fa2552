#pragma once
// The time of a piece of work against one frame's budget (60 frames a
// second), for the benchmarks that time single messages by hand.
#include <benchmark/benchmark.h>

#include <chrono>

inline constexpr double kFrameBudgetMs = 1000.0 / 60;

template <typename Work>
double SecondsOf(Work work) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The counter "frames": the mean time of a round in frame budgets.
inline void CountFrames(benchmark::State& state, double totalSeconds) {
    state.counters["frames"] = totalSeconds * 1000 / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
