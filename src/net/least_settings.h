#pragma once
// The saved login as the chat log and the hotkey report read it: the one
// record the connection keeps (nw_GetSavedCredentials), under the name those
// callers use.
#include "net/connection_state.h"

SavedCredentials& GetSavedCredentials();
