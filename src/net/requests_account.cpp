/*
 * Builds the login, character creation and time requests and keeps the client's waiting state in
 * step with the hand-over. A login changes the connection state and login screen according to
 * whether a session took the message. None of these requests goes through a throttle.
 */
#include "net/requests_account.h"

#include "data/calendar.h"
#include "net/connection_state.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "shell/base/client_version.h"
#include "state/login_screen_state.h"

bool nw_Login(const std::string& accountName, const std::string& password) {
    return nw_SendLogin(accountName, password);
}

bool nw_SendLogin(const std::string& accountName, const std::string& password) {
    NetworkMessage message(LoginRequest);
    // The server pops in reverse, so it meets the password first and the version text last.
    message.PushString(kClientVersionText);
    message.PushString(accountName);
    message.PushString(password);
    ConnectionState& state = nw_GetConnectionState();
    if (nw_SendMessage(std::move(message))) {
        // Login waiting starts only after a successful hand-over, so a refused message leaves no
        // pending login behind.
        state.loginSentAtMs = nw_Now();
        state.loginPending = true;
        SetLoggingIn(true);
        SavedCredentials& saved = nw_GetSavedCredentials();
        // The automatic re-login passes the saved texts themselves.
        if (&saved.accountName != &accountName) saved.accountName = accountName;
        if (&saved.password != &password) saved.password = password;
        return true;
    }
    // Ends any wait and clears the automatic login flag before the failure is shown.
    nw_StopLoginWait();
    state.autoLoginPending = false;
    SetLoggingIn(false);
    SetConnectFailed(true);
    return false;
}

bool nw_SendCreateCharacter(std::string accountName, std::string password, std::string email, uint8_t classId,
                            uint8_t gender, std::vector<uint8_t> skillLevels) {
    NetworkMessage message(CreateCharacterRequest);
    message.PushString(accountName);
    message.PushString(password);
    message.PushString(email);
    message.PushU8(classId);
    message.PushU8(gender);
    // The array carries its own count, so its length need not be fixed.
    message.PushByteArray(skillLevels);
    return nw_SendMessage(std::move(message));
}

bool nw_SendTimeSync() {
    // Returning here leaves the calendar unmarked, so the request is still due once a session
    // exists.
    if (!nw_HasSessionForRequests()) return false;
    NetworkMessage message(TimeSyncRequest);
    message.PushU64(GetServerTime());
    const bool sent = nw_SendMessage(std::move(message));
    // Marked whatever the hand-over gave: the next request is due on the
    // calendar's own schedule.
    MarkTimeRequest();
    return sent;
}
