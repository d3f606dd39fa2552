#pragma once
// A fixed, named list of calls without results (the shutdown list), kept as
// data so that its order can be read and checked, and replaced by recording
// steps in tests. Start-up's steps report a result and have their own record.
#include <span>

struct NamedStep {
    const char* name;
    void (*run)();
};

inline void RunSteps(std::span<const NamedStep> steps) {
    for (const NamedStep& step : steps) step.run();
}
