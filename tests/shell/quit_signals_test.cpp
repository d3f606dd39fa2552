// SIGTERM, SIGINT and SIGHUP ask for the shutdown and leave the process
// running, a second one too while the shutdown has not begun; a further
// signal while the shutdown runs ends the process at once, by that signal. Each case runs in a process of its own, since a signal's
// handling belongs to the whole process.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "shell/quit_signals.h"
#include "shell/shutdown.h"
#include "support/own_process_test.h"
#include "support/seam_guard.h"
#include "support/wait_until.h"

namespace {
constexpr int kWaitMs = 5000;

struct SignalCase {
    const char* name;
    int first;
    int second;
};
const SignalCase kCases[] = {
    {"SIGTERM twice", SIGTERM, SIGTERM},
    {"SIGINT, then SIGHUP", SIGINT, SIGHUP},
    {"SIGHUP, then SIGINT", SIGHUP, SIGINT},
};

std::atomic<int> g_endedBy{0};
std::atomic<bool> g_stepMayFinish{false};
int g_secondSignal = 0;

// A shutdown step that hangs (a write to a disk that does not answer, say)
// after the second signal has come.
void SlowStep() {
    kill(getpid(), g_secondSignal);
    WaitUntil([] { return g_stepMayFinish.load(); }, 20000);
}
// The first signal taken, then a shutdown with the slow step; ends the
// process with a status that says which step did not come.
[[noreturn]] void ShutDownSlowlyAfter(int first) {
    if (!StartQuitSignals()) _exit(2);
    kill(getpid(), first);
    if (!WaitUntil(IsQuitSignalled, kWaitMs)) _exit(3);
    std::fprintf(stderr, "the shutdown runs\n");  // the first signal did not end the process
    const NamedStep slow[] = {{"SlowStep", SlowStep}};
    bool ran = false;
    RunShutdownOnce(ran, slow);
    _exit(0);  // the shutdown ran to its end: the second signal did not end it
}
}  // namespace

TEST(QuitSignals, EachSignalAsksForTheShutdownAndTheProcessGoesOn) {
    for (const SignalCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RunInOwnProcess([&c] {
            SeamGuard<QuitSignalSeams> seams{GetQuitSignalSeams()};
            GetQuitSignalSeams().endAtOnce = [](int signalNumber) { g_endedBy = signalNumber; };
            ASSERT_TRUE(StartQuitSignals());
            EXPECT_FALSE(IsQuitSignalled());
            ASSERT_EQ(kill(getpid(), c.first), 0);
            EXPECT_TRUE(WaitUntil(IsQuitSignalled, kWaitMs));
            EXPECT_EQ(g_endedBy.load(), 0) << "the first signal only asks";

            // A second signal before the shutdown has begun (SIGTERM and
            // SIGHUP of one log out) only asks again.
            uint64_t taken = QuitSignalsTaken();
            ASSERT_EQ(kill(getpid(), c.second), 0);
            EXPECT_TRUE(WaitUntil([&] { return QuitSignalsTaken() > taken; }, kWaitMs));
            EXPECT_EQ(g_endedBy.load(), 0) << "a signal before the shutdown began ended the process";

            // Once the shutdown runs, the next one ends the process at once.
            NoteShutdownRunning();
            ASSERT_EQ(kill(getpid(), c.second), 0);
            EXPECT_TRUE(WaitUntil([&c] { return g_endedBy.load() == c.second; }, kWaitMs));

            // Given back: the flag is forgotten, and a later start takes the
            // signals afresh.
            StopQuitSignals();
            EXPECT_FALSE(IsQuitSignalled());
            ASSERT_TRUE(StartQuitSignals());
            ASSERT_EQ(kill(getpid(), c.first), 0);
            EXPECT_TRUE(WaitUntil(IsQuitSignalled, kWaitMs));
            StopQuitSignals();
        });
    }
}

TEST(QuitSignals, ASecondSignalWhileTheShutdownRunsEndsTheProcessAtOnceByThatSignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const SignalCase& c : kCases) {
        SCOPED_TRACE(c.name);
        g_secondSignal = c.second;
        EXPECT_EXIT(ShutDownSlowlyAfter(c.first), testing::KilledBySignal(c.second), "the shutdown runs");
    }
}
