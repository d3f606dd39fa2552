#pragma once
// The shutdown list, run at most once per process: save the settings, write
// the queued chat-log lines, reset the game session, release the emblem and
// then the sheet textures, disconnect.
#include <span>

#include "shell/step_list.h"

std::span<const NamedStep> ShutdownSteps();

// Runs the steps unless ranAlready is set, and sets it.
void RunShutdownOnce(bool& ranAlready, std::span<const NamedStep> steps);
