// The request log of --request-log PATH: one line per request received, in
// the order they came, "<connection> <type> <body in hex>", flushed at once,
// so that a developer (or a test) sees exactly what the client sent.
#pragma once

#include <string>

#include "net/network_message.h"

// False, with a line on the error stream, when the file cannot be opened.
bool OpenRequestLog(const std::string& path);
void LogRequest(int connection, const NetworkMessage& request);
