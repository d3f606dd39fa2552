#include "net/handlers/connection_events.h"

#include <utility>

#include "actions/game_screen_calls.h"
#include "actions/prompts.h"
#include "data/calendar.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "state/session_reset.h"
#include "state/settings_in_force.h"

void nw_ShowPendingStatusLine() {
    std::string& status = nw_StatusLineText();
    if (status.empty()) return;
    ShowLoginMessage(status);
    status.clear();
}

void nw_LeaveGameForLoginScreen() {
    // The next game screen puts the saved record back: what changed since
    // the last save is saved now, while the game screen's windows are there
    // to be captured.
    const GameScreenCalls& calls = GetGameScreenCalls();
    if (AreSettingsDirty() && calls.saveSettings != nullptr) calls.saveSettings();
    ResetSession();
    SetScreenMode(kScreenLogin);
}

void nw_GiveUpReconnecting() {
    nw_GetConnectionState().reconnecting = false;
    // Nothing can log in automatically any more.
    nw_WipeSavedPassword();
    nw_LeaveGameForLoginScreen();
    SetConnectFailed(true);
}

namespace {
// The session started: the login screen's form shows and, while
// reconnecting, the automatic login follows (or, without saved credentials,
// the reconnect loop gives up).
void ApplySessionStarted() {
    SetConnected(true);
    ConnectionState& state = nw_GetConnectionState();
    if (state.reconnecting) {
        const SavedCredentials& saved = nw_GetSavedCredentials();
        if (!saved.accountName.empty() && !saved.password.empty()) {
            state.autoLoginPending = true;
        } else {
            state.reconnectAttempts = 0;
            nw_GiveUpReconnecting();
            return;
        }
    }
    nw_ShowPendingStatusLine();
}

// A connect failed: the login screen's failure box, unless reconnecting
// (the back-off tries again).
void ApplyConnectFailed() {
    if (!nw_GetConnectionState().reconnecting) SetConnectFailed(true);
}
}  // namespace

void nw_ApplyConnectionEvent(InboxEntryKind kind, uint64_t connectionId) {
    switch (kind) {
        case InboxEntryKind::SessionStarted: ApplySessionStarted(); break;
        case InboxEntryKind::ConnectFailed: ApplyConnectFailed(); break;
        case InboxEntryKind::ConnectionLost: nw_JudgeConnectionLoss(connectionId); break;
        case InboxEntryKind::Message: break;
    }
}

void nw_JudgeConnectionLoss(uint64_t connectionId) {
    ConnectionState& state = nw_GetConnectionState();
    // The loss of a connection torn down since (a log-off earlier in the same
    // batch) or one the reconnect loop is already replacing means nothing.
    if (!nw_IsCurrentConnection(connectionId)) return;
    if (state.disconnecting || state.reconnecting) return;
    if (!IsWorldStateReceived()) {
        SetConnectFailed(true);
        // Accepted but not yet put on the map: the game screen would stay
        // over a dead connection, so the player is taken back to the login
        // screen, where the failure box offers to connect again.
        if (GetScreenMode() == kScreenGame) nw_LeaveGameForLoginScreen();
        return;
    }
    // What only the lost session could answer or take ends now: after the
    // automatic re-login, a "y" would go to a session that never asked.
    DropSessionPrompts();
    state.reconnecting = true;
    state.reconnectAttempts = 0;
    // The first attempt comes in the next timer run.
    state.nextReconnectAtMs = nw_Now();
    nw_StatusLineText().clear();
}

void nw_RunConnectionTimers() {
    ConnectionState& state = nw_GetConnectionState();
    // The logout's teardown, once its request is written.
    nw_RunPendingReconnect();
    if (std::exchange(state.autoLoginPending, false)) {
        const SavedCredentials saved = nw_GetSavedCredentials();
        nw_SendLogin(saved.accountName, saved.password);
    }

    if (state.reconnecting) {
        const uint64_t now = nw_Now();
        if (state.reconnectAttempts >= kMaxReconnectAttempts) {
            nw_GiveUpReconnecting();
        } else if (!state.loginPending && now >= state.nextReconnectAtMs) {
            const int32_t attempt = state.reconnectAttempts + 1;
            state.reconnectAttempts = attempt;
            nw_Reconnect();
            state.nextReconnectAtMs = now + nw_ReconnectDelayMs(attempt);
        }
    }

    if (state.loginPending) {
        const uint64_t sentAt = state.loginSentAtMs;
        const uint64_t now = nw_Now();
        if (sentAt != 0 && now > sentAt && now - sentAt > kLoginTimeoutMs) {
            nw_StopLoginWait();
            SetLoggingIn(false);
            nw_StatusLineText() = "Connection timed out. Reconnect?";
            nw_Reconnect();
        }
    }

    AdvanceServerTime();
    if (IsWorldStateReceived() && IsTimeRequestDue()) nw_SendTimeSync();
}
