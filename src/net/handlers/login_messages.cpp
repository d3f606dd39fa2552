#include "net/handlers/login_messages.h"

#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/connection_events.h"
#include "net/requests_account.h"
#include "shell/base/screen_mode.h"
#include "state/login_screen_state.h"

void nw_HandleVersionCheckResult(NetworkMessage& message) {
    const bool ok = message.PopU8() != 0;
    SetLoggingIn(false);
    if (ok) {
        nw_ShowPendingStatusLine();
        return;
    }
    SetVersionOutdated(true);
    if (nw_GetConnectionState().reconnecting) nw_GiveUpReconnecting();
}

void nw_HandleLoginResult(NetworkMessage& message) {
    const bool ok = message.PopU8() != 0;
    ConnectionState& state = nw_GetConnectionState();
    nw_StopLoginWait();
    SetLoggingIn(false);
    if (ok) {
        state.reconnecting = false;
        state.reconnectAttempts = 0;
        SetScreenMode(kScreenGame);
        // The form's password is not kept once the server has accepted it.
        ClearLoginPassword();
        nw_SendTimeSync();
        return;
    }
    if (state.reconnecting) {
        nw_GiveUpReconnecting();
    } else {
        SetLoginRejected(true);
    }
}

void nw_HandleLoggedOff(NetworkMessage& message) {
    const uint8_t reason = message.PopU8();
    ConnectionState& state = nw_GetConnectionState();
    // The loss of this connection, seen before or after this message, must
    // not start the reconnect loop.
    state.disconnecting = true;
    state.reconnecting = false;
    nw_LeaveGameForLoginScreen();
    nw_StatusLineText() = reason == 2 ? "You were logged off due to inactivity." : "You were logged off.";
    nw_Reconnect();
}
