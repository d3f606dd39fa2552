#pragma once
// Fixed, named lists of calls (start-up, shutdown), kept as data so that their
// order can be read and checked, and replaced by recording steps in tests.
#include <span>

struct NamedStep {
    const char* name;
    void (*run)();
};

inline void RunSteps(std::span<const NamedStep> steps) {
    for (const NamedStep& step : steps) step.run();
}
