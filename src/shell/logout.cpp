#include "shell/logout.h"

#include "net/connection.h"
#include "net/connection_state.h"
#include "net/requests_actions.h"
#include "shell/base/screen_mode.h"
#include "shell/logs/chat_log.h"
#include "shell/settings/settings.h"
#include "state/login_screen_state.h"
#include "state/session_reset.h"
#include "ui/text_log.h"

void nw_Logout() {
    ConnectionState& state = nw_GetConnectionState();
    state.disconnecting = true;
    state.reconnecting = false;
    state.reconnectAttempts = 0;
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
