#pragma once
// A test whose body must run in a process of its own (OpenAL reads its
// configuration once a process, and the other tests of a program play into
// a file): the body runs as a death test of the "threadsafe" style, in a
// process started afresh for it, and ends that process with its result, so
// the program passes whole in any order and leaves its own audio as it was.
//
//     TEST(Suite, Name) { RunInOwnProcess([] { ...assertions... }); }
#include <functional>

// Runs body in a fresh process and expects it to end with no failure; the
// body's failures come back on the error stream, which the test shows.
void RunInOwnProcess(const std::function<void()>& body);
