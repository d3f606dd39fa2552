// Least forms of calls the connection makes into the chat-log files, which
// replace them. The login screen's ShowLoginMessage and ResetLoginState are
// the real ones in shell/login_state.h.
#pragma once

#include "shell/login_state.h"

// Drops the chat-log lines still queued.
void DiscardChatLog();
