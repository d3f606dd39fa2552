#pragma once
// The player logs out from the menu bar: the logout request, the chat log
// written and dropped, the text log emptied, the settings saved, the login
// forgotten and the session reset; the teardown that follows waits at most
// this long for the logout request to be written.
#include <cstdint>

inline constexpr uint64_t kLogoutWriteWaitMs = 1000;
void nw_Logout();
