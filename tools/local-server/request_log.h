// The request log of --request-log PATH: one line per request received, in
// the order they came, "<connection> <type> <body> <row> <col>" with the
// player's world cell after the answer, flushed at once, so that a
// developer (or a test) sees exactly what the client sent and where it left
// the player. The body is written in hex ("-" for none), except what the
// log must not hold: each secret (a login's password, a new character's
// e-mail address and password) stands as "[secret:N]" with its length in
// bytes; a request of a type this server does not offer is "size:N"; one
// on a connection that has not logged in, which is not acted on, is
// "not-logged-in:N". The file is its owner's only (0600) and never opened
// through a link.
#pragma once

#include <string>

#include "answers.h"
#include "dev_world.h"
#include "net/network_message.h"

// False, with a line on the error stream, when the file cannot be opened,
// is a link or not a plain file, or belongs to another user. One that group
// or others could read is narrowed to its owner, with a line.
bool OpenRequestLog(const std::string& path);
// The request's line: its connection, its type, its body as above and the
// player's cell once the request was answered.
void LogRequest(int connection, const NetworkMessage& request, RequestFate fate, WorldCell playerAt);
// The body as the log writes it.
std::string LoggedBody(const NetworkMessage& request, RequestFate fate);
