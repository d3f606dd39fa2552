// The state of the one server connection as the main thread keeps it: the
// network thread reports through the inbox and touches none of it.
#pragma once

#include <cstdint>
#include <string>

struct ConnectionState {
    bool loginPending = false;
    bool autoLoginPending = false;
    bool reconnecting = false;
    bool disconnecting = false;  // a teardown of this client's own is under way
    uint64_t loginSentAtMs = 0;
    int32_t reconnectAttempts = 0;
    uint64_t nextReconnectAtMs = 0;
};
ConnectionState& nw_GetConnectionState();
// No login answer is waited for any more: clears the pending flag and the
// time the login request went out.
void nw_StopLoginWait();

// Account name and password of the last login request that went out, kept in
// memory only, for the automatic re-login after a lost connection.
struct SavedCredentials {
    std::string accountName;
    std::string password;
};
SavedCredentials& nw_GetSavedCredentials();
// Overwrites the saved password's bytes before emptying it.
void nw_WipeSavedPassword();

// The text waiting for a login-screen dialog after a log-off or a time-out.
std::string& nw_StatusLineText();

inline constexpr int32_t kMaxReconnectAttempts = 10;
inline constexpr uint64_t kLoginTimeoutMs = 15000;
// The wait after attempt n (1-based).
uint64_t nw_ReconnectDelayMs(int32_t attempt);

int32_t nw_GetReconnectAttempts();
int32_t nw_GetMaxReconnectAttempts();
bool nw_IsReconnecting();

// The clock of every connection deadline (throttles, back-off, time-outs).
uint64_t nw_Now();

// A handshake the server does not finish within this time fails like any
// other handshake failure, so a silent server cannot hold the client at
// "connecting" for ever.
inline constexpr int kHandshakeTimeoutMs = 15000;

// What the connection reads from outside and tells about itself: the clock of
// its deadlines (NowMs), the handshake time limit (kHandshakeTimeoutMs) and
// each teardown step as it runs (nothing). Tests swap entries through
// SeamGuard; the handshake limit is read on the network thread, so it is
// changed only while none runs.
struct ConnectionSeams {
    uint64_t (*now)();
    int (*handshakeTimeoutMs)();
    void (*teardownStep)(const char* step);
};
ConnectionSeams& nw_GetConnectionSeams();
