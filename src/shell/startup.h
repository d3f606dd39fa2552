#pragma once
// The start-up sequence: every table, asset and the first server connection,
// prepared in a fixed order before any window exists.
#include <span>

struct StartupStep {
    const char* name;
    bool (*run)();  // false: the step failed
    bool endsStartUp;  // a failure of this step ends the process
};

// The eighteen steps in their order.
std::span<const StartupStep> StartupSteps();

// Runs the steps in order. A failed step that ends start-up stops the run
// there (no later step runs) and gives false; other results are ignored.
bool RunStartupSteps(std::span<const StartupStep> steps);

// The client's start-up: the installed services (which must be whole, or
// nothing else runs), then the steps; false when the process must end with
// a failure.
bool InitClient();
