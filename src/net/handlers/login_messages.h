// The server's answers to the version check and the login, and its log-off.
#pragma once

#include "net/network_message.h"

void nw_HandleVersionCheckResult(NetworkMessage& message);  // 108
void nw_HandleLoginResult(NetworkMessage& message);         // 109
void nw_HandleLoggedOff(NetworkMessage& message);           // 110
