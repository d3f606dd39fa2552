// The server's answer to each request of the client, by its type: the
// frames to send back on the connection it came on. Only the connection the
// player logged in on is answered, besides a login and a character's
// creation: a request on any other is not acted on. A request this world
// does not offer gets one system line saying so, naming its type (or, for an
// action, its action code, and for a target-mode request, its mode). A request too short for its fields gets one
// line on the error stream and no answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

// What became of a request, for the request log.
enum class RequestFate : uint8_t { kAnswered, kNotOffered, kNotLoggedIn };

std::vector<NetworkMessage> AnswerRequest(DevWorld& world, int connection, const NetworkMessage& request,
                                          RequestFate* fate = nullptr);
// "This world does not offer that (request N)." for what the server does not
// handle ("request", "action" or "target mode", and its number).
std::string NotOfferedText(const char* what, unsigned number);
