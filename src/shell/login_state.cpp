/*
 * Holds the login flags as five independent atomics, so either thread can set or read one without
 * a lock. Nothing ties two flags together: raising one doesn't lower another.
 */
#include "shell/login_state.h"

#include <atomic>

namespace {
std::atomic<bool> g_connected{false};
std::atomic<bool> g_connectFailed{false};
std::atomic<bool> g_versionOutdated{false};
std::atomic<bool> g_loggingIn{false};
std::atomic<bool> g_loginRejected{false};
LoginServerMessage g_serverMessage;
}  // namespace

void SetConnected(bool value) { g_connected.store(value); }
void SetConnectFailed(bool value) { g_connectFailed.store(value); }
void SetVersionOutdated(bool value) { g_versionOutdated.store(value); }
void SetLoggingIn(bool value) { g_loggingIn.store(value); }
void SetLoginRejected(bool value) { g_loginRejected.store(value); }

bool IsConnected() { return g_connected.load(); }
bool IsConnectFailed() { return g_connectFailed.load(); }
bool IsVersionOutdated() { return g_versionOutdated.load(); }
bool IsLoggingIn() { return g_loggingIn.load(); }
bool IsLoginRejected() { return g_loginRejected.load(); }

// Five separate stores, not one step: a reader on the other thread can briefly see some flags
// lowered and others still raised. The server message isn't touched.
void ClearLoginFlags() {
    SetConnected(false);
    SetConnectFailed(false);
    SetVersionOutdated(false);
    SetLoggingIn(false);
    SetLoginRejected(false);
}

LoginServerMessage& GetLoginServerMessage() { return g_serverMessage; }
