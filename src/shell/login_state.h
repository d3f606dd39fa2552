// The login screen's connection flags. The connection side raises and lowers
// them from either thread; the login screen reads them each frame and derives
// the box it shows from them.
#pragma once

#include <string>

void SetConnected(bool value);
void SetConnectFailed(bool value);
void SetVersionOutdated(bool value);
void SetLoggingIn(bool value);
void SetLoginRejected(bool value);

bool IsConnected();
bool IsConnectFailed();
bool IsVersionOutdated();
bool IsLoggingIn();
bool IsLoginRejected();

// Lowers all five flags.
void ClearLoginFlags();

// The text from the connection side waiting in the login screen's
// server-message box (main thread only).
struct LoginServerMessage {
    bool shown = false;
    std::string text;
};
LoginServerMessage& GetLoginServerMessage();
