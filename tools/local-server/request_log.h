// The request log of --request-log PATH: one line per request received, in
// the order they came, "<connection> <type> <body in hex> <row> <col>" with
// the player's world cell after the answer, flushed at once, so that a
// developer (or a test) sees exactly what the client sent and where it left
// the player.
#pragma once

#include <string>

#include "dev_world.h"
#include "net/network_message.h"

// False, with a line on the error stream, when the file cannot be opened.
bool OpenRequestLog(const std::string& path);
// One line: the connection, the request's type, its body in hex ("-" for
// none) and the player's cell once the request was answered.
void LogRequest(int connection, const NetworkMessage& request, WorldCell playerAt);
