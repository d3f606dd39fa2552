// The server's answer to each request of the client, by its type: the
// frames to send back on the connection it came on. A request too short for
// its fields gets one line on the error stream and no answer.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

std::vector<NetworkMessage> AnswerRequest(DevWorld& world, int connection, const NetworkMessage& request);
