#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop's log out, `kill`, Ctrl+C in a
// terminal) end the client through its own shutdown. Boost.Asio takes the
// signals on an I/O context and a thread of their own, so that no work is
// done inside a signal handler: the first signal only raises a flag that the
// frame loop reads, which then runs the shutdown that Quit runs; a further
// signal, once that shutdown runs, ends the process at once. Signals that
// come together before it has begun (SIGTERM and SIGHUP of one log out) only
// ask for it.
#include <cstdint>

// What a signal once the shutdown runs calls; the real one ends the process as the
// signal's own default action does. Tests swap it through SeamGuard.
struct QuitSignalSeams {
    void (*endAtOnce)(int signalNumber);
};
QuitSignalSeams& GetQuitSignalSeams();

// Takes the three signals from now on; false (with a line on the standard
// error stream) when they cannot be taken, and the signals then keep their
// default actions.
bool StartQuitSignals();
// Gives the signals back to their default actions, ends the thread and
// forgets a signal taken.
void StopQuitSignals();

// A signal has asked for the shutdown. Any thread.
bool IsQuitSignalled();
// The shutdown list has begun: from now on a signal after the one that asked
// for the shutdown ends the process at once. Forgotten by StopQuitSignals.
void NoteShutdownRunning();
// How many signals have been taken since the start of the program.
uint64_t QuitSignalsTaken();
