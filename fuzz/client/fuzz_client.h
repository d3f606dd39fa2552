// The client as the fuzz target runs it. Once: the services start-up
// installs, and the tables, pictures, fonts and world map it builds, from the
// stand-in assets that build/drevin-assets writes. For every input: the same
// starting state (a reset session on a fresh map, nothing connected), frames
// on a clock of the input's own, and at its end the world's frame plan and
// every window drawn off screen from what the input left.
//
// Name lookups fail at once and the connection's work runs on the calling
// thread: a log-off tears down and connects again within its frame, and no
// thread or queued operation outlives the input.
#pragma once

#include <cstdint>

// False, with a line on the error stream saying why, when something the
// inputs need could not be made (no display, no stand-in assets).
bool PrepareFuzzClient();

// Back to the starting state.
void StartFuzzInput();
// A message of this type waits in the inbox: its handler may change the
// world map, which the next input must find as it was.
void NoteQueuedMessage(uint16_t type);
// Time goes on by stepMs, then one frame: the messages that wait are
// handled, the connection's timers run, and the world's frame is planned
// once the world is on screen.
void RunFuzzFrame(uint64_t stepMs);
// A last frame and those after it that the messages still queued need, then
// every window opened and drawn and the text log's rows built.
void FinishFuzzInput();
