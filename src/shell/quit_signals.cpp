#include "shell/quit_signals.h"

#include <atomic>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "net/asio.h"

namespace {
// Ends the process as the signal does by default: the parent learns which
// signal ended it, and nothing more of the shutdown runs.
void EndByTheSignal(int signalNumber) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    std::_Exit(128 + signalNumber);  // only if the signal was blocked here
}

QuitSignalSeams g_seams = {EndByTheSignal};

struct SignalThread {
    boost::asio::io_context io;
    boost::asio::signal_set signals{io};
    std::thread thread;
};
std::unique_ptr<SignalThread> g_thread;  // main thread only
std::atomic<bool> g_signalled{false};
std::atomic<bool> g_shutdownRunning{false};
std::atomic<uint64_t> g_signalsTaken{0};

void WaitForSignal(SignalThread& taker) {
    taker.signals.async_wait([&taker](const boost::system::error_code& error, int signalNumber) {
        if (error) return;  // given back
        // A desktop's log out sends SIGTERM and then SIGHUP at once: a signal
        // that comes before the shutdown has begun only asks for it again.
        const bool askedBefore = g_signalled.exchange(true);
        if (askedBefore && g_shutdownRunning.load()) g_seams.endAtOnce(signalNumber);
        ++g_signalsTaken;
        WaitForSignal(taker);
    });
}
}  // namespace

QuitSignalSeams& GetQuitSignalSeams() { return g_seams; }

bool StartQuitSignals() {
    if (g_thread) return true;
    auto taker = std::make_unique<SignalThread>();
    boost::system::error_code error;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        taker->signals.add(signalNumber, error);
        if (error) {
            std::cerr << "Cannot take the signal " << signalNumber << ": " << error.message() << std::endl;
            taker->signals.clear(error);
            return false;
        }
    }
    WaitForSignal(*taker);
    SignalThread& running = *taker;
    taker->thread = std::thread([&running] { running.io.run(); });
    g_thread = std::move(taker);
    return true;
}

void StopQuitSignals() {
    if (g_thread) {
        SignalThread& taker = *g_thread;
        // On the signal thread, as every other use of the set: the wait ends
        // with "aborted", and with it the thread's work.
        boost::asio::post(taker.io, [&taker] {
            boost::system::error_code ignored;
            taker.signals.clear(ignored);
            taker.signals.cancel(ignored);
        });
        taker.thread.join();
        g_thread.reset();
    }
    g_signalled = false;
    g_shutdownRunning = false;
}

bool IsQuitSignalled() { return g_signalled.load(); }

void NoteShutdownRunning() { g_shutdownRunning = true; }

uint64_t QuitSignalsTaken() { return g_signalsTaken.load(); }
