/*
 * Holds the connection's main-thread state in file-level variables and hands them out by
 * reference, so callers read and change the same objects. The inbox handlers and the frame timers
 * work on this state between them, and the deadlines they compare all come from one replaceable
 * clock.
 */
#include "net/connection_state.h"

#include "platform/wipe_secret.h"

#include "shell/base/clock.h"

namespace {
ConnectionState g_state;
SavedCredentials g_credentials;
std::string g_statusLineText;
int HandshakeTimeoutMs() { return kHandshakeTimeoutMs; }
void NoTeardownStepWatch(const char*) {}
bool OwnThreads() { return true; }

ConnectionSeams g_seams = {NowMs, HandshakeTimeoutMs, NoTeardownStepWatch, OwnThreads};
}  // namespace

ConnectionState& nw_GetConnectionState() { return g_state; }

// The time-out check runs only while the flag is set and skips a sent time of 0, so both are
// cleared together.
void nw_StopLoginWait() {
    g_state.loginPending = false;
    g_state.loginSentAtMs = 0;
}
SavedCredentials& nw_GetSavedCredentials() { return g_credentials; }
std::string& nw_StatusLineText() { return g_statusLineText; }

void nw_ResetConnectionState() {
    g_state = ConnectionState{};
    g_credentials.accountName.clear();
    nw_WipeSavedPassword();  // an assignment would leave the bytes in the kept buffer
    g_statusLineText.clear();
}

void nw_WipeSavedPassword() {
    WipeSecret(g_credentials.password);
    // Asks the string to release its buffer, and comes after the wipe because the old bytes must
    // be overwritten while the string still owns them.
    g_credentials.password.shrink_to_fit();
}

uint64_t nw_ReconnectDelayMs(int32_t attempt) {
    switch (attempt) {
        case 1: return 250;
        case 2: return 500;
        case 3: return 1000;
        case 4: return 2000;
        // Attempt 5 and later wait five seconds, and so does any number below 1.
        default: return 5000;
    }
}

int32_t nw_GetReconnectAttempts() { return g_state.reconnectAttempts; }
int32_t nw_GetMaxReconnectAttempts() { return kMaxReconnectAttempts; }
bool nw_IsReconnecting() { return g_state.reconnecting; }

uint64_t nw_Now() { return g_seams.now(); }

ConnectionSeams& nw_GetConnectionSeams() { return g_seams; }
