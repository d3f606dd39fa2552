// Least forms of login-screen and chat-log calls the connection makes; the
// login screen and the chat-log files replace them.
#pragma once

#include <string>

// Shows a text from the connection side in the login screen's message box and
// lowers the failure, logging-in and rejected flags.
void ShowLoginMessage(const std::string& text);
// Empties the login form and lowers every flag.
void ResetLoginState();
// Drops the chat-log lines still queued.
void DiscardChatLog();
