#include "net/handlers/connection_events.h"

#include "data/calendar.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "shell/base/screen_mode.h"
#include "shell/logs/chat_log.h"
#include "shell/session_reset.h"
#include "shell/settings/settings.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "ui/text_log.h"

void nw_ShowPendingStatusLine() {
    std::string& status = nw_StatusLineText();
    if (status.empty()) return;
    ShowLoginMessage(status);
    status.clear();
}

void nw_GiveUpReconnecting() {
    nw_GetConnectionState().reconnecting.store(false);
    // Nothing can log in automatically any more.
    nw_WipeSavedPassword();
    ResetSession();
    SetScreenMode(kScreenLogin);
    SetConnectFailed(true);
}

void nw_ApplyConnectionEvents() {
    ConnectionState& state = nw_GetConnectionState();
    if (!state.sessionStartedPending.exchange(false)) return;
    if (state.reconnecting.load()) {
        const SavedCredentials& saved = nw_GetSavedCredentials();
        if (!saved.accountName.empty() && !saved.password.empty()) {
            state.autoLoginPending.store(true);
        } else {
            state.reconnectAttempts.store(0);
            nw_GiveUpReconnecting();
            return;
        }
    }
    nw_ShowPendingStatusLine();
}

void nw_JudgeConnectionLoss(uint64_t connectionId) {
    ConnectionState& state = nw_GetConnectionState();
    // The loss of a connection torn down since (a log-off earlier in the same
    // batch) or one the reconnect loop is already replacing means nothing.
    if (!nw_IsCurrentConnection(connectionId)) return;
    if (state.disconnecting.load() || state.reconnecting.load()) return;
    if (!IsWorldStateReceived()) {
        SetConnectFailed(true);
        // Accepted but not yet put on the map: the game screen would stay
        // over a dead connection, so the player is taken back to the login
        // screen, where the failure box offers to connect again.
        if (GetScreenMode() == kScreenGame) {
            ResetSession();
            SetScreenMode(kScreenLogin);
        }
        return;
    }
    state.reconnecting.store(true);
    state.reconnectAttempts.store(0);
    // The first attempt comes in the next timer run.
    state.nextReconnectAtMs.store(nw_Now());
    nw_StatusLineText().clear();
}

void nw_RunConnectionTimers() {
    ConnectionState& state = nw_GetConnectionState();
    // The logout's teardown, once its request is written.
    nw_RunPendingReconnect();
    if (state.autoLoginPending.exchange(false)) {
        const SavedCredentials saved = nw_GetSavedCredentials();
        nw_SendLogin(saved.accountName, saved.password);
    }

    if (state.reconnecting.load()) {
        const uint64_t now = nw_Now();
        if (state.reconnectAttempts.load() >= kMaxReconnectAttempts) {
            nw_GiveUpReconnecting();
        } else if (!state.loginPending.load() && now >= state.nextReconnectAtMs.load()) {
            const int32_t attempt = state.reconnectAttempts.load() + 1;
            state.reconnectAttempts.store(attempt);
            nw_Reconnect();
            state.nextReconnectAtMs.store(now + nw_ReconnectDelayMs(attempt));
        }
    }

    if (state.loginPending.load()) {
        const uint64_t sentAt = state.loginSentAtMs.load();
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

void nw_Logout() {
    ConnectionState& state = nw_GetConnectionState();
    state.disconnecting.store(true);
    state.reconnecting.store(false);
    state.reconnectAttempts.store(0);
    nw_StatusLineText().clear();
    nw_SendAction(kActionLogout, true);
    FlushChatLogNow();
    DiscardChatLog();
    ClearTextLog();
    SaveSettings();
    nw_GetSavedCredentials().accountName.clear();
    nw_WipeSavedPassword();
    ResetSession();
    SetScreenMode(kScreenLogin);
    // The form waits for the new connection from now on.
    ResetLoginState();
    // The logout request is written before the teardown closes the socket;
    // the frames go on meanwhile.
    nw_ReconnectAfterPendingWrites(kLogoutWriteWaitMs);
}
