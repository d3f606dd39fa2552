#include "net/least_login.h"

#include "net/connection.h"
#include "shell/login_state.h"

// There is no session to send on yet: the request is not sent, which the
// login screen shows as a failed connection.
void nw_Login(const std::string&, const std::string&) {
    SetLoggingIn(false);
    SetConnectFailed(true);
}

void nw_Reconnect() {
    nw_Disconnect();
    ResetLoginState();
    nw_ConnectToServer();
}
