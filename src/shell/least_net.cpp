#include "shell/least_net.h"

#include "shell/login_state.h"

void ShowLoginMessage(const std::string& text) {
    LoginServerMessage& message = GetLoginServerMessage();
    message.text = text;
    message.shown = true;
    SetLoginRejected(false);
    SetConnectFailed(false);
    SetLoggingIn(false);
}

void ResetLoginState() {
    ClearLoginFlags();
    GetLoginServerMessage() = LoginServerMessage{};
}

void DiscardChatLog() {}
