#pragma once
// Least forms of the connection's login entry points, until the connection
// module brings the real ones.
#include <string>

// Builds and sends the login request; raises logging_in, or connect_failed
// when nothing could be sent.
void nw_Login(const std::string& accountName, const std::string& password);
// Tears the connection down, resets the login screen and connects afresh.
void nw_Reconnect();
